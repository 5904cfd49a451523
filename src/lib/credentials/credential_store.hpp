#pragma once
// The operating system's credential store, seen through one small interface. The build links
// exactly one backend, which provides platform_credential_store().

#include <stop_token>
#include <string>
#include <string_view>

#include "lib/credentials/credential_error.hpp"

namespace norvane::credentials {

/// Names one stored string: the service and the account under it.
struct CredentialName {
  std::string service;
  std::string account;
};

/// A credential store holding at most one string per service and account. Every operation goes to
/// the store itself and returns when it has answered, or soon after `stop` is requested (with a
/// failure); nothing is kept between calls.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  /// Whether the store can name an entry like this at all; touches no stored string.
  [[nodiscard]] virtual Result<void> check_name(const CredentialName& name) const = 0;
  /// The stored string; `no_entry` when nothing is stored.
  [[nodiscard]] virtual Result<std::string> read(const CredentialName& name,
                                                 std::stop_token stop) const = 0;
  /// Stores `value`, creating or replacing the stored string; never `no_entry`.
  [[nodiscard]] virtual Result<void> write(const CredentialName& name, std::string_view value,
                                           std::stop_token stop) const = 0;
  /// Removes the stored string; `no_entry` when nothing was stored.
  [[nodiscard]] virtual Result<void> remove(const CredentialName& name,
                                            std::stop_token stop) const = 0;
};

/// The store of the platform this build targets (Secret Service on Linux, Credential Manager on
/// Windows).
CredentialStore& platform_credential_store();

}  // namespace norvane::credentials
