#pragma once
// The seam between the framework and a platform's windowing and web view (WebKitGTK here,
// WebView2 beside it on Windows). The build links exactly one backend.

#include <expected>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/app_context.hpp"
#include "framework/invocation.hpp"
#include "framework/window.hpp"

namespace norvane::framework {

/// Everything a window's web view needs from the application.
struct WebViewSetup {
  const AssetProvider* assets = nullptr;
  const WindowIcon* icon = nullptr;
  /// Scripts added to every page, before the page's own scripts run.
  std::vector<std::string> page_scripts;
  /// Receives each command call of the page with its window label and the loaded page's address.
  std::function<void(Invocation)> on_command;
  /// Called when the user closes the window.
  std::function<void(const std::string& label)> on_closed;
};

class Platform {
 public:
  virtual ~Platform() = default;
  /// Creates the event loop on the calling thread, which becomes the main thread.
  virtual std::expected<void, std::string> create_event_loop(const std::string& identifier) = 0;
  virtual std::expected<std::unique_ptr<Window>, std::string> create_window(
      const WindowSettings& settings, const WebViewSetup& setup) = 0;
  /// Runs the loop; `on_ready` runs once when it has started. Returns when `quit` is called.
  virtual void run(std::function<void()> on_ready) = 0;
  virtual void quit() = 0;
};

/// The platform this build was made for.
std::unique_ptr<Platform> make_platform();

}  // namespace norvane::framework
