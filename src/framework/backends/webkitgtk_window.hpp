#pragma once
// A GTK window holding one WebKitGTK web view, as the framework's window.

#include <webkit2/webkit2.h>

#include <memory>

#include "framework/app_context.hpp"
#include "framework/backends/glib_ptr.hpp"
#include "framework/platform.hpp"
#include "framework/window.hpp"

namespace norvane::framework {

/// What the windows of one platform share: the web context, with its storage and the
/// application's scheme, and the state of an automation session.
struct SharedWebContext {
  glib::object_ptr<WebKitWebContext> context;
  const AssetProvider* assets = nullptr;
  bool automation = false;
  /// The view an automation session drives (the last one made).
  WebKitWebView* automation_view = nullptr;
};

/// A window showing `settings.url` (an address of the application's own when it names no
/// scheme), its page given the bridge and `setup`'s scripts. Main thread.
std::unique_ptr<Window> make_window(const WindowSettings& settings, const WebViewSetup& setup,
                                    SharedWebContext& shared);

}  // namespace norvane::framework
