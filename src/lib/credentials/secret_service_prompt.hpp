#pragma once
// The Secret Service's unlock prompt, shared by every call of the process.

#include <libsecret/secret.h>

#include <expected>
#include <stop_token>

#include "lib/credentials/secret_service_errors.hpp"

namespace norvane::credentials {

/// Asks `service` to unlock `object` (a collection or an item), which may show the desktop's unlock
/// prompt, and waits for the prompt's answer: true when the object was unlocked, false when the
/// prompt was dismissed by the user.
///
/// The prompt is never dismissed from here. gnome-keyring aborts when an unlock prompt it is still
/// showing is dismissed, and every program's unlocked secrets go with it. So the prompt runs on a
/// thread of its own, without a cancellable, and stays open for the user however long it takes;
/// a call that is asked to stop only stops waiting for it. There is at most one prompt at a time:
/// a call that needs one while another is open waits for that one and takes its answer, and once a
/// caller has given up waiting, later calls are refused at once until the prompt is answered.
[[nodiscard]] std::expected<bool, SecretServiceFailure> unlock_with_prompt(SecretService* service,
                                                                           GDBusProxy* object,
                                                                           std::stop_token stop);

}  // namespace norvane::credentials
