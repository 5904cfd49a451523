#pragma once
// The handle on one string in the credential store, opened for a single command call.

#include <expected>
#include <string>
#include <string_view>

#include "lib/credentials/credential_error.hpp"
#include "lib/credentials/credential_store.hpp"

namespace norvane::credentials {

/// The service every entry of the application is stored under. A constant on purpose: stored
/// sessions must stay findable whatever the configuration says.
inline constexpr std::string_view kCredentialService = "com.norvane.app";

/// One string in the credential store, named by kCredentialService and an account (the caller's
/// key). Holds no copy of the stored string: every operation goes to the store, and dropping the
/// entry leaves the stored string in place. An operation ends early, failing, once the stop token
/// the entry was opened with is asked to stop.
class CredentialEntry {
 public:
  [[nodiscard]] const std::string& service() const { return name_.service; }
  [[nodiscard]] const std::string& account() const { return name_.account; }

  /// The stored string; `no_entry` when nothing is stored, `bad_encoding` when the stored bytes
  /// are not UTF-8.
  [[nodiscard]] Result<std::string> get_value() const;
  /// Stores `value` byte for byte, replacing an earlier one.
  [[nodiscard]] Result<void> set_value(std::string_view value) const;
  /// Removes the stored string; `no_entry` when nothing was stored.
  [[nodiscard]] Result<void> delete_value() const;

 private:
  friend std::expected<CredentialEntry, std::string> credential_entry(CredentialStore&, std::string,
                                                                      std::stop_token);
  CredentialEntry(CredentialStore& store, std::string account, std::stop_token stop)
      : store_(&store),
        name_{std::string(kCredentialService), std::move(account)},
        stop_(std::move(stop)) {}

  CredentialStore* store_;
  CredentialName name_;
  std::stop_token stop_;
};

/// Opens the entry of `key` (the account, unchanged) in `store`. Opening reads and writes nothing;
/// when the store cannot name such an entry the result is the error's text.
std::expected<CredentialEntry, std::string> credential_entry(CredentialStore& store,
                                                             std::string key,
                                                             std::stop_token stop = {});

/// Opens the entry of `key` in the platform's credential store.
std::expected<CredentialEntry, std::string> credential_entry(std::string key,
                                                             std::stop_token stop = {});

}  // namespace norvane::credentials
