#pragma once
// How the Secret Service backend reads the errors of libsecret and GDBus.

#include <glib.h>

#include "lib/credentials/credential_error.hpp"

namespace norvane::credentials {

/// A failed libsecret call, as the page will see it, and what it says about the connection.
struct SecretServiceFailure {
  CredentialError error;
  /// The next call must connect anew: the service or the bus under it went away. A locked store or
  /// a stopped call keeps the shared connection.
  bool connect_anew;
};

/// Reads `error`: the store out of reach or locked is no storage access; anything else is the
/// store's own failure.
[[nodiscard]] SecretServiceFailure from_gerror(const GError& error);

}  // namespace norvane::credentials
