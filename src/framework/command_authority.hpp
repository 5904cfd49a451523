#pragma once
// Which plugin commands the page may call, and from which window.

#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::framework {

struct PermissionEntry {
  std::string identifier;
  std::string command;
  bool allows = true;  // "allow-<name>" allows the command, "deny-<name>" denies it
};

struct DefaultPermissionSet {
  std::string identifier = "default";
  std::string description;
  std::vector<std::string> permissions;
};

struct PermissionManifest {
  DefaultPermissionSet default_set;
  std::map<std::string, PermissionEntry> permissions;  // identifier order
};

struct CommandGrant {
  /// Only the application's own pages; no remote address is ever granted.
  bool local_origin_only = true;
  std::vector<std::string> window_patterns;
  std::vector<std::string> webview_patterns;
};

/// Who is calling: the window's label and whether its page is one the application serves.
struct CallerIdentity {
  std::string_view window_label;
  bool from_application_pages = false;
};

class CommandAuthority {
 public:
  std::map<std::string, PermissionManifest> manifests;
  std::map<std::string, std::vector<CommandGrant>> allowed_commands;
  std::map<std::string, std::vector<CommandGrant>> denied_commands;
  bool application_permissions = false;

  /// Lets the call proceed or answers the refusal text ("Command <name> not allowed by ACL").
  [[nodiscard]] std::expected<void, std::string> check(std::string_view command,
                                                       const CallerIdentity& caller) const;
};

/// True for a plain label pattern equal to the label; the only patterns in use are labels.
bool window_pattern_matches(std::string_view pattern, std::string_view label);

}  // namespace norvane::framework
