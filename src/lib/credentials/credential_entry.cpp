/*
 * Each entry operation forwards the entry's name and stop token to its store, holding nothing
 * itself. Opening an entry checks the key in three steps, each failure becoming error text: no
 * NUL, then valid UTF-8, then the store's own `check_name`. The second overload opens in the
 * platform's store.
 */
#include "lib/credentials/credential_entry.hpp"

#include <utility>

#include "lib/credentials/utf8.hpp"

namespace norvane::credentials {

Result<std::string> CredentialEntry::get_value() const { return store_->read(name_, stop_); }

Result<void> CredentialEntry::set_value(std::string_view value) const {
  return store_->write(name_, value, stop_);
}

Result<void> CredentialEntry::delete_value() const { return store_->remove(name_, stop_); }

std::expected<CredentialEntry, std::string> credential_entry(CredentialStore& store,
                                                             std::string key,
                                                             std::stop_token stop) {
  // Every platform store names entries with text, and none can hold a NUL inside a name.
  if (key.find('\0') != std::string::npos) {
    return std::unexpected(error_text(
        CredentialError::invalid_attribute("account", "must not contain NUL characters")));
  }
  // The NUL check comes first because valid UTF-8 may contain NUL, so a key with a NUL reports
  // that error.
  if (!is_valid_utf8(key)) {
    return std::unexpected(
        error_text(CredentialError::invalid_attribute("account", "must be valid UTF-8")));
  }
  // Built before the store's check so the store judges the full name (service and account) that
  // later operations use.
  CredentialEntry entry(store, std::move(key), std::move(stop));
  if (auto checked = store.check_name(entry.name_); !checked) {
    return std::unexpected(error_text(checked.error()));
  }
  return entry;
}

std::expected<CredentialEntry, std::string> credential_entry(std::string key,
                                                             std::stop_token stop) {
  return credential_entry(platform_credential_store(), std::move(key), std::move(stop));
}

}  // namespace norvane::credentials
