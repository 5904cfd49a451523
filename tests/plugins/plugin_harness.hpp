/*
 * `FakeWindow` answers each window query from a public field the test can set, and records
 * evaluated scripts instead of running them. `FakeHost` owns the windows and builds its context
 * from the embedded assets. `call` builds the same `Invocation` the bridge builds, passes the bare
 * command to the plugin, and gathers what the responder reports into an `Answer`. `initialised`
 * throws when a plugin fails to start, so a fixture fails while it is being constructed.
 */
#pragma once
// A stand-in for the running application: fake windows, the generated context, and calls made
// the way the bridge makes them.

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/app_context.hpp"
#include "framework/plugin.hpp"
#include "framework/window.hpp"
#include "lib/generated_context.hpp"

namespace norvane::testing {

using framework::Monitor;
using framework::PhysicalPosition;
using framework::PhysicalSize;

/// A window whose every answer is a field the test sets; scripts are recorded, not run.
struct FakeWindow final : framework::Window {
  explicit FakeWindow(std::string window_label) : label_(std::move(window_label)) {}

  std::string label_;
  std::string title_ = "Norvane";
  double scale_ = 1.0;
  PhysicalPosition inner_position_{10, 40}, outer_position_{10, 10};
  PhysicalSize inner_size_{800, 600}, outer_size_{800, 630};
  bool fullscreen_ = false, minimized_ = false, maximized_ = false, focused_ = true;
  bool decorated_ = true, resizable_ = true, maximizable_ = true, minimizable_ = true;
  bool closable_ = true, visible_ = true, enabled_ = true, always_on_top_ = false;
  std::optional<std::string> theme_ = "light";
  std::vector<Monitor> monitors_;
  PhysicalPosition cursor_{5, 6};
  int maximize_toggles_ = 0, devtools_toggles_ = 0;
  std::vector<std::string> scripts_;

  std::string label() const override { return label_; }
  std::string title() const override { return title_; }
  std::string page_uri() const override { return "norvane://localhost/index.html"; }
  double scale_factor() const override { return scale_; }
  PhysicalPosition inner_position() const override { return inner_position_; }
  PhysicalPosition outer_position() const override { return outer_position_; }
  PhysicalSize inner_size() const override { return inner_size_; }
  PhysicalSize outer_size() const override { return outer_size_; }
  bool is_fullscreen() const override { return fullscreen_; }
  bool is_minimized() const override { return minimized_; }
  bool is_maximized() const override { return maximized_; }
  bool is_focused() const override { return focused_; }
  bool is_decorated() const override { return decorated_; }
  bool is_resizable() const override { return resizable_; }
  bool is_maximizable() const override { return maximizable_; }
  bool is_minimizable() const override { return minimizable_; }
  bool is_closable() const override { return closable_; }
  bool is_visible() const override { return visible_; }
  bool is_enabled() const override { return enabled_; }
  bool is_always_on_top() const override { return always_on_top_; }
  std::optional<std::string> theme() const override { return theme_; }
  // The first listed monitor counts as both current and primary; with none listed, both are empty.
  std::optional<Monitor> current_monitor() const override {
    return monitors_.empty() ? std::nullopt : std::optional(monitors_.front());
  }
  std::optional<Monitor> primary_monitor() const override { return current_monitor(); }
  std::vector<Monitor> available_monitors() const override { return monitors_; }
  // Bounds are half-open: a monitor at x 1920 with width 1280 holds x from 1920 up to, but not
  // including, 3200.
  std::optional<Monitor> monitor_from_point(double x, double y) const override {
    for (const Monitor& m : monitors_) {
      if (x >= m.position.x && x < m.position.x + m.size.width && y >= m.position.y &&
          y < m.position.y + m.size.height) {
        return m;
      }
    }
    return std::nullopt;
  }
  PhysicalPosition cursor_position() const override { return cursor_; }
  // Flips the state and counts the toggles, so a test can tell a refused toggle (count unchanged)
  // from a performed one.
  void toggle_maximize() override {
    maximize_toggles_++;
    maximized_ = !maximized_;
  }
  void toggle_devtools() override { devtools_toggles_++; }
  void evaluate_script(const std::string& script) override { scripts_.push_back(script); }
};

struct FakeHost final : framework::PluginHost {
  framework::AppContext context_ = build_context(embedded_assets());
  // Held through `unique_ptr`, so the `FakeWindow&` that `add_window` returns stays valid as the
  // vector grows.
  std::vector<std::unique_ptr<FakeWindow>> windows_;

  FakeWindow& add_window(const std::string& label) {
    windows_.push_back(std::make_unique<FakeWindow>(label));
    return *windows_.back();
  }
  const framework::AppContext& context() const override { return context_; }
  std::vector<framework::Window*> windows() const override {
    std::vector<framework::Window*> out;
    for (const auto& window : windows_) out.push_back(window.get());
    return out;
  }
  // Returns the first window with that label, or null when none matches.
  framework::Window* window(std::string_view label) const override {
    for (const auto& window : windows_) {
      if (window->label() == label) return window.get();
    }
    return nullptr;
  }
};

// `handled` is what `handle` returned, `count` is how many times the responder ran, and `ok` and
// `payload` hold the last response.
struct Answer {
  bool handled = false;
  int count = 0;
  bool ok = false;
  nlohmann::json payload;
};

/// Calls `command` of `plugin` from a window's page, as the bridge would after the ACL check.
inline Answer call(framework::Plugin& plugin, const std::string& command,
                   nlohmann::json arguments = nlohmann::json::object(),
                   const std::string& window = "main",
                   const std::string& origin = "norvane://localhost/index.html") {
  // Shared with the responder's lambda, so the lambda's target outlives this call if the plugin
  // keeps the responder. The copy returned at the end holds only the responses given before
  // `handle` returned.
  auto answer = std::make_shared<Answer>();
  framework::Invocation invocation;
  // The full `plugin:<name>|<command>` form is what the bridge sends; `handle` itself receives
  // only the bare command.
  invocation.command = "plugin:" + plugin.name() + "|" + command;
  invocation.arguments = std::move(arguments);
  invocation.window_label = window;
  invocation.origin = origin;
  invocation.responder = framework::Responder([answer](bool ok, const nlohmann::json& payload) {
    answer->count++;
    answer->ok = ok;
    answer->payload = payload;
  });
  answer->handled = plugin.handle(command, invocation);
  return *answer;
}

/// `plugin` initialised against `host`, as the builder does.
inline std::unique_ptr<framework::Plugin> initialised(std::unique_ptr<framework::Plugin> plugin,
                                                      framework::PluginHost& host) {
  // Passes no second argument beyond a null pointer.
  if (!plugin->initialize(host, nullptr)) throw std::runtime_error("plugin failed to initialise");
  return plugin;
}

}  // namespace norvane::testing
