#include "framework/command_authority.hpp"

namespace norvane::framework {
namespace {

constexpr std::string_view plugin_prefix = "plugin:";
// The framework's own channel fetch, used to stream large answers; it carries no capability.
constexpr std::string_view channel_fetch = "plugin:__NORVANE_CHANNEL__|fetch";

std::string refusal(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

}  // namespace

bool window_pattern_matches(std::string_view pattern, std::string_view label) {
  return pattern == label;
}

std::expected<void, std::string> CommandAuthority::check(std::string_view command,
                                                         const CallerIdentity& caller) const {
  if (!command.starts_with(plugin_prefix)) {
    if (caller.from_application_pages && !application_permissions) return {};
    // An application command from a foreign page is refused like a plugin command without entry.
    return std::unexpected(refusal(command));
  }
  // Only the application's own pages have answers waiting in the channel.
  if (command == channel_fetch) {
    if (caller.from_application_pages) return {};
    return std::unexpected(refusal(command));
  }

  const auto entry = allowed_commands.find(std::string(command));
  if (entry == allowed_commands.end() || denied_commands.contains(std::string(command))) {
    return std::unexpected(refusal(command));
  }
  for (const CommandGrant& grant : entry->second) {
    if (grant.local_origin_only && !caller.from_application_pages) continue;
    for (const std::string& pattern : grant.window_patterns) {
      if (window_pattern_matches(pattern, caller.window_label)) return {};
    }
  }
  return std::unexpected(refusal(command));
}

}  // namespace norvane::framework
