/*
 * Builds and runs the application. Builder collects plugins, a command handler and a setup step;
 * build checks that an event loop can be made, puts the core plugins ahead of the added ones and
 * initialises them all in that order. Once the platform's loop is ready, on_ready wires commands
 * to the bridge, creates the configured windows and runs the setup step. The loop quits when the
 * last window closes.
 */
#include "framework/application.hpp"

#include <algorithm>

#include "framework/core_plugins.hpp"
#include "framework/fatal.hpp"

namespace norvane::framework {
namespace {

// Borrowed pointers for the bridge; the unique_ptrs stay in plugins_, which owns them.
std::vector<Plugin*> raw(const std::vector<std::unique_ptr<Plugin>>& plugins) {
  std::vector<Plugin*> out;
  for (const auto& plugin : plugins) out.push_back(plugin.get());
  return out;
}

const nlohmann::json& settings_for(const AppConfiguration& configuration, const std::string& name) {
  // A shared null value, returned by reference when the configuration has no settings for the
  // plugin.
  static const nlohmann::json none;
  const auto it = configuration.plugins.find(name);
  return it == configuration.plugins.end() ? none : it->second;
}

}  // namespace

// The default setup step does nothing and succeeds, so build works even when setup() is never
// called.
Builder::Builder() : setup_([](Application&) -> std::expected<void, std::string> { return {}; }) {}

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(CommandHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

std::expected<std::unique_ptr<Application>, std::string> Builder::build(AppContext context) {
  auto platform = make_platform();
  if (auto loop = platform->create_event_loop(context.configuration.identifier); !loop) {
    return std::unexpected("failed to create the event loop: " + loop.error());
  }

  // Core plugins are initialised as they are registered, then the store's plugins in order.
  std::vector<std::unique_ptr<Plugin>> all = make_core_plugins();
  // Indices below core_count are core plugins, and this decides the verb used in an initialisation
  // failure.
  const size_t core_count = all.size();
  for (auto& plugin : plugins_) all.push_back(std::move(plugin));
  // The moved-from pointers are dropped, so the builder holds no plugins afterwards.
  plugins_.clear();

  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<Application> app(new Application(std::move(context), std::move(platform),
                                                   std::move(all), std::move(handler_),
                                                   std::move(setup_)));
  app->context_.assets.prepare();
  for (size_t i = 0; i < app->plugins_.size(); ++i) {
    Plugin& plugin = *app->plugins_[i];
    const nlohmann::json& settings = settings_for(app->context_.configuration, plugin.name());
    if (auto ok = plugin.initialize(*app, settings); !ok) {
      // For example, with three core plugins, a failure at index 1 reads "failed to register
      // plugin …" and a failure at index 4 reads "failed to initialize plugin …".
      const char* stage = i < core_count ? "register" : "initialize";
      return std::unexpected("failed to " + std::string(stage) + " plugin `" + plugin.name() +
                             "`: " + ok.error());
    }
  }
  return app;
}

// Member order matters: bridge_ is built from plugins_ and context_.authority, which are declared
// before it and so are initialised first.
Application::Application(AppContext context, std::unique_ptr<Platform> platform,
                         std::vector<std::unique_ptr<Plugin>> plugins, CommandHandler handler,
                         SetupStep setup)
    : context_(std::move(context)),
      platform_(std::move(platform)),
      plugins_(std::move(plugins)),
      bridge_(context_.authority, raw(plugins_), std::move(handler)),
      setup_(std::move(setup)) {}

Application::~Application() = default;

std::vector<Window*> Application::windows() const {
  std::vector<Window*> out;
  for (const auto& window : windows_) out.push_back(window.get());
  return out;
}

Window* Application::window(std::string_view label) const {
  for (const auto& window : windows_) {
    if (window->label() == label) return window.get();
  }
  return nullptr;
}

void Application::run() {
  platform_->run([this] { on_ready(); });
}

void Application::on_ready() {
  WebViewSetup setup;
  setup.assets = &context_.assets;
  setup.icon = context_.default_window_icon ? &*context_.default_window_icon : nullptr;
  for (const auto& plugin : plugins_) {
    if (auto script = plugin->page_script(); !script.empty()) setup.page_scripts.push_back(script);
  }
  setup.on_command = [this](Invocation call) { bridge_.dispatch(std::move(call)); };
  setup.on_closed = [this](const std::string& label) {
    // Every window with the closed label is removed; once none remain, the platform loop is told
    // to quit, which lets run() return.
    std::erase_if(windows_, [&](const auto& window) { return window->label() == label; });
    if (windows_.empty()) platform_->quit();
  };

  for (const WindowSettings& settings : context_.configuration.windows) {
    if (!settings.create) continue;
    auto window = platform_->create_window(settings, setup);
    if (!window)
      fatal("failed to setup app: error encountered during setup hook: " + window.error());
    windows_.push_back(std::move(*window));
  }
  // The setup step runs only after all configured windows exist, so it can find them with
  // window(); a failure is passed to fatal.
  if (auto ok = setup_(*this); !ok) {
    fatal("failed to setup app: error encountered during setup hook: " + ok.error());
  }
}

}  // namespace norvane::framework
