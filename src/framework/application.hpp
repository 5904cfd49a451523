#pragma once
// The application builder and the running application.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app_context.hpp"
#include "framework/bridge.hpp"
#include "framework/invocation.hpp"
#include "framework/platform.hpp"
#include "framework/plugin.hpp"

namespace norvane::framework {

class Application;
using SetupStep = std::function<std::expected<void, std::string>(Application&)>;

class Application final : public PluginHost {
 public:
  ~Application() override;

  /// Starts the event loop; creates the configured windows when it is ready, then runs the setup
  /// step. Returns when the loop has finished, the last window closed.
  void run();

  [[nodiscard]] const AppContext& context() const override { return context_; }
  [[nodiscard]] std::vector<Window*> windows() const override;
  [[nodiscard]] Window* window(std::string_view label) const override;

 private:
  friend class Builder;
  Application(AppContext context, std::unique_ptr<Platform> platform,
              std::vector<std::unique_ptr<Plugin>> plugins, CommandHandler handler,
              SetupStep setup);
  void on_ready();

  AppContext context_;
  std::unique_ptr<Platform> platform_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  CommandBridge bridge_;
  SetupStep setup_;
  std::vector<std::unique_ptr<Window>> windows_;
};

class Builder {
 public:
  Builder();
  /// Adds a plugin to the store; plugins are initialised in the order they were added.
  Builder& plugin(std::unique_ptr<Plugin> plugin);
  /// The handler of application commands (names without "plugin:").
  Builder& invoke_handler(CommandHandler handler);
  /// Runs once when the event loop is ready, after the windows exist.
  Builder& setup(SetupStep step);
  /// Creates the event loop, registers the core plugins and initialises every plugin.
  std::expected<std::unique_ptr<Application>, std::string> build(AppContext context);

 private:
  std::vector<std::unique_ptr<Plugin>> plugins_;
  CommandHandler handler_;
  SetupStep setup_;
};

}  // namespace norvane::framework
