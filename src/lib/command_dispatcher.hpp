#pragma once
// The handler of the application's own commands: secure_get, secure_set and secure_delete.

#include "framework/invocation.hpp"

namespace norvane {

/// Takes a call of `secure_get`, `secure_set` or `secure_delete` (the name matched whole and
/// case-sensitively), answers it exactly once, and returns true. Any other name is declined: the
/// call is left unanswered and the result is false.
///
/// Arguments are read from `call.arguments`: a JSON object with the string members `key` (all
/// three) and `value` (`secure_set`); other members are ignored. A JSON binary value in
/// `call.arguments` stands for a call that sent raw bytes instead of JSON. A missing or malformed
/// argument rejects the call with the argument error's text; a failing store rejects it with the
/// store's error text, nothing added. Keeps nothing between calls.
///
/// Arguments are read, and argument errors answered, before it returns. The store is reached from
/// a thread of its own, one call at a time in the order they came, and the answer arrives through
/// the responder from that thread; a store that has not answered within the bound (a locked
/// keyring whose prompt stays open, a service that hangs) is answered as storage that cannot be
/// accessed. A service that hangs is given a far shorter bound than a prompt, and once a call has
/// given up on it, the calls after it are answered at once until it answers again: the page's
/// reads at start-up wait one bound together, not one each.
bool command_dispatcher(framework::Invocation& call);

}  // namespace norvane
