#pragma once
// The three secure-storage commands as plain functions; each failure arrives as the text the page
// receives. Each blocks until the store answers, or until `stop` is requested.

#include <expected>
#include <optional>
#include <stop_token>
#include <string>

namespace norvane::commands {

/// The string stored under `key`, or none when the key has no entry.
std::expected<std::optional<std::string>, std::string> secure_get(std::string key,
                                                                  std::stop_token stop = {});

/// Stores `value` under `key`, replacing an earlier value.
std::expected<void, std::string> secure_set(std::string key, std::string value,
                                            std::stop_token stop = {});

/// Removes the entry of `key`; a key without an entry succeeds too.
std::expected<void, std::string> secure_delete(std::string key, std::stop_token stop = {});

}  // namespace norvane::commands
