/*
 * Registers the web-view commands on the plugin's command table, where each one is a lambda from
 * the call's arguments to a JSON value or an error text. Every command but the listing first
 * resolves its target window with `window_argument` and hands that lookup's error back unchanged.
 * A view is answered from its window: its label, its inner size, and a fixed origin. The
 * developer-tools toggle also consults the configuration's window settings, matched by label,
 * before it acts.
 */
#include "framework/plugins/webview_plugin.hpp"

#include "framework/app_context.hpp"
#include "framework/plugins/command_table.hpp"
#include "framework/plugins/geometry_json.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

class WebviewPlugin final : public CommandTablePlugin {
 public:
  WebviewPlugin() {
    // Lists one entry per window that `host().windows()` yields, and both fields carry that
    // window's label.
    add("get_all_webviews", [this](const CallArgs&) -> CommandResult {
      json views = json::array();
      for (const Window* window : host().windows()) {
        views.push_back({{"label", window->label()}, {"windowLabel", window->label()}});
      }
      return views;
    });
    add("webview_size", [this](const CallArgs& args) -> CommandResult {
      auto window = window_argument(args);
      if (!window) return std::unexpected(window.error());
      // The view's size is its window's inner size, the same value `inner_size` answers in the
      // window plugin.
      return to_json((*window)->inner_size());
    });
    // The view fills its window's content area, so it sits at the area's origin.
    add("webview_position", [this](const CallArgs& args) -> CommandResult {
      auto window = window_argument(args);
      if (!window) return std::unexpected(window.error());
      // The window is still resolved first, so a call whose window argument fails gets that error
      // instead of the origin.
      return to_json(PhysicalPosition{});
    });
    add("internal_toggle_devtools", [this](const CallArgs& args) -> CommandResult {
      auto window = window_argument(args);
      if (!window) return std::unexpected(window.error());
      // A window whose settings disable the tools, or that has no settings entry, is rejected and
      // left untouched. For example, label `main` gives "the developer tools are disabled for web
      // view `main`".
      if (!devtools_enabled((*window)->label())) {
        return std::unexpected("the developer tools are disabled for web view `" +
                               (*window)->label() + "`");
      }
      (*window)->toggle_devtools();
      return nullptr;
    });
  }

  std::string name() const override { return "webview"; }

 private:
  // The tools exist only in a view whose window settings enable them.
  bool devtools_enabled(const std::string& label) const {
    for (const WindowSettings& settings : host().context().configuration.windows) {
      // The first settings entry with a matching label decides, and a `devtools` left unset counts
      // as disabled.
      if (settings.label == label) return settings.devtools.value_or(false);
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<Plugin> make_webview_plugin() { return std::make_unique<WebviewPlugin>(); }

}  // namespace norvane::framework
