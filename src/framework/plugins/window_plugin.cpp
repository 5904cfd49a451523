/*
 * Registers the window commands on a command table. Most of them are read-only queries built by
 * `query`, which wraps a reader of one `Window` in the shared step of resolving the target window.
 * The few commands written out in full either list every window, take extra arguments, or change
 * the window. Each answer is JSON, built either by the `to_json` conversions for geometry and
 * monitors or directly by the `json` constructors. A failed lookup or argument read is passed to
 * the page as the error, unchanged.
 */
#include "framework/plugins/window_plugin.hpp"

#include "framework/plugins/command_table.hpp"
#include "framework/plugins/geometry_json.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

class WindowPlugin final : public CommandTablePlugin {
 public:
  WindowPlugin() {
    add("get_all_windows", [this](const CallArgs&) -> CommandResult {
      json labels = json::array();
      // Labels only, in the order the host lists its windows; with no windows the answer is an
      // empty array.
      for (const Window* window : host().windows()) labels.push_back(window->label());
      return labels;
    });
    query("scale_factor", [](const Window& w) { return json(w.scale_factor()); });
    query("inner_position", [](const Window& w) { return to_json(w.inner_position()); });
    query("outer_position", [](const Window& w) { return to_json(w.outer_position()); });
    query("inner_size", [](const Window& w) { return to_json(w.inner_size()); });
    query("outer_size", [](const Window& w) { return to_json(w.outer_size()); });
    query("is_fullscreen", [](const Window& w) { return json(w.is_fullscreen()); });
    query("is_minimized", [](const Window& w) { return json(w.is_minimized()); });
    query("is_maximized", [](const Window& w) { return json(w.is_maximized()); });
    query("is_focused", [](const Window& w) { return json(w.is_focused()); });
    query("is_decorated", [](const Window& w) { return json(w.is_decorated()); });
    query("is_resizable", [](const Window& w) { return json(w.is_resizable()); });
    query("is_maximizable", [](const Window& w) { return json(w.is_maximizable()); });
    query("is_minimizable", [](const Window& w) { return json(w.is_minimizable()); });
    query("is_closable", [](const Window& w) { return json(w.is_closable()); });
    query("is_visible", [](const Window& w) { return json(w.is_visible()); });
    query("is_enabled", [](const Window& w) { return json(w.is_enabled()); });
    query("is_always_on_top", [](const Window& w) { return json(w.is_always_on_top()); });
    query("title", [](const Window& w) { return json(w.title()); });
    query("theme", [](const Window& w) {
      const auto theme = w.theme();
      // A window with no theme answers JSON null, so the page always receives a value.
      return theme ? json(*theme) : json(nullptr);
    });
    query("current_monitor", [](const Window& w) { return to_json(w.current_monitor()); });
    query("primary_monitor", [](const Window& w) { return to_json(w.primary_monitor()); });
    query("available_monitors", [](const Window& w) {
      json monitors = json::array();
      // Each monitor is converted on its own, and an empty list answers `[]`.
      for (const Monitor& monitor : w.available_monitors()) monitors.push_back(to_json(monitor));
      return monitors;
    });
    query("cursor_position", [](const Window& w) { return to_json(w.cursor_position()); });
    // Activities and scenes are mobile-platform notions: no window here has one.
    query("activity_name", [](const Window&) { return json(nullptr); });
    // These still resolve the window through `query`, so a bad window argument is rejected rather
    // than answered with null.
    query("scene_identifier", [](const Window&) { return json(nullptr); });

    add("monitor_from_point", [this](const CallArgs& args) -> CommandResult {
      auto window = window_argument(args);
      if (!window) return std::unexpected(window.error());
      // Arguments are read in order: window, then `x`, then `y`. Only the first one that fails is
      // reported.
      auto x = args.number("x");
      if (!x) return std::unexpected(x.error());
      auto y = args.number("y");
      if (!y) return std::unexpected(y.error());
      // The coordinates reach the window as doubles, not truncated to the integer pixels used by
      // positions.
      return to_json((*window)->monitor_from_point(*x, *y));
    });
    add("internal_toggle_maximize", [this](const CallArgs& args) -> CommandResult {
      auto window = window_argument(args);
      if (!window) return std::unexpected(window.error());
      // A window that cannot be maximized is rejected and not toggled. For example, label `main`
      // gives "window `main` cannot be maximized".
      if (!(*window)->is_maximizable()) {
        return std::unexpected("window `" + (*window)->label() + "` cannot be maximized");
      }
      (*window)->toggle_maximize();
      // On success the call answers null: the page learns only that the toggle was requested.
      return nullptr;
    });
  }

  std::string name() const override { return "window"; }

 private:
  // Each command stores its own copy of `read`, and captures `this` for `window_argument`.
  // `**window` unwraps first the expected and then the pointer, handing the reader a `Window&`.
  template <typename Read>
  void query(std::string command, Read read) {
    add(std::move(command), [this, read](const CallArgs& args) -> CommandResult {
      auto window = window_argument(args);
      if (!window) return std::unexpected(window.error());
      return read(**window);
    });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_window_plugin() { return std::make_unique<WindowPlugin>(); }

}  // namespace norvane::framework
