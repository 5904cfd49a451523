#pragma once
// How the Secret Service backend reads the errors of libsecret and GDBus.

#include <glib.h>

#include "lib/credentials/credential_error.hpp"

namespace norvane::credentials {

/// A failed libsecret call, as the page will see it, and what it says about the connection.
struct SecretServiceFailure {
  CredentialError error;
  /// The service or the bus under it went away: the shared connection is of no more use and the
  /// next call must connect anew. A locked store or a call stopped by its caller says nothing of
  /// the kind.
  bool service_gone;
};

/// Reads `error`: the store out of reach or locked is no storage access; anything else is the
/// store's own failure.
[[nodiscard]] SecretServiceFailure from_gerror(const GError& error);

}  // namespace norvane::credentials
