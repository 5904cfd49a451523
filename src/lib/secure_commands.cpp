/*
 * Implements the three secure-storage commands over a credential entry opened for each call. A
 * failure to open the entry is passed on as its text, and a store error is turned into text by
 * error_text.
 */
#include "lib/secure_commands.hpp"

#include <utility>

#include "lib/credentials/credential_entry.hpp"

namespace norvane::commands {

using credentials::credential_entry;
using credentials::CredentialError;

// Each command opens the entry of its key for this call only; the entry and the strings are
// gone before the caller answers the page.

std::expected<std::optional<std::string>, std::string> secure_get(std::string key,
                                                                  std::stop_token stop) {
  const auto entry = credential_entry(std::move(key), std::move(stop));
  if (!entry) return std::unexpected(entry.error());
  auto value = entry->get_value();
  if (value) return std::optional<std::string>(std::move(*value));
  // A missing entry is not a failure for get: it answers none, which stays distinct from a stored
  // empty string.
  if (value.error().kind() == CredentialError::Kind::no_entry) return std::nullopt;
  return std::unexpected(error_text(value.error()));
}

std::expected<void, std::string> secure_set(std::string key, std::string value,
                                            std::stop_token stop) {
  const auto entry = credential_entry(std::move(key), std::move(stop));
  if (!entry) return std::unexpected(entry.error());
  // The value goes to the entry as it is; the only failure path is the error of set_value.
  if (auto stored = entry->set_value(value); !stored) {
    return std::unexpected(error_text(stored.error()));
  }
  return {};
}

std::expected<void, std::string> secure_delete(std::string key, std::stop_token stop) {
  const auto entry = credential_entry(std::move(key), std::move(stop));
  if (!entry) return std::unexpected(entry.error());
  // no_entry is swallowed so that deleting an absent key succeeds every time; any other error is
  // returned.
  if (auto removed = entry->delete_value();
      !removed && removed.error().kind() != CredentialError::Kind::no_entry) {
    return std::unexpected(error_text(removed.error()));
  }
  return {};
}

}  // namespace norvane::commands
