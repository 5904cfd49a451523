#pragma once
// A framework plugin: a named group of "plugin:<name>|<command>" commands.

#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/invocation.hpp"

namespace norvane::framework {

struct AppContext;
class Window;

/// What a plugin may reach of the running application. Main thread only.
class PluginHost {
 public:
  virtual ~PluginHost() = default;
  [[nodiscard]] virtual const AppContext& context() const = 0;
  [[nodiscard]] virtual std::vector<Window*> windows() const = 0;
  [[nodiscard]] virtual Window* window(std::string_view label) const = 0;
};

class Plugin {
 public:
  virtual ~Plugin() = default;
  /// The name in command names ("window" in "plugin:window|title").
  [[nodiscard]] virtual std::string name() const = 0;
  /// Called once while the application is built with the plugin's own section of the plugin
  /// configuration (null when there is none); an error stops the build.
  virtual std::expected<void, std::string> initialize(PluginHost& host,
                                                      const nlohmann::json& settings) {
    (void)host;
    (void)settings;
    return {};
  }
  /// A script added to every page of every window, or empty.
  [[nodiscard]] virtual std::string page_script() const { return {}; }
  /// Takes the call of `command` (the part after "|") and answers it; false when the plugin has
  /// no such command, so the bridge answers "Command <name> not found".
  virtual bool handle(std::string_view command, Invocation& call) = 0;
};

}  // namespace norvane::framework
