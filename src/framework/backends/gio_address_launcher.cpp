// Addresses opened with GIO's default handler for their scheme.

#include <gio/gio.h>

#include <memory>
#include <utility>

#include "framework/address_launcher.hpp"
#include "framework/backends/glib_ptr.hpp"
#include "framework/engine_environment.hpp"

namespace norvane::framework {

void open_with_system_handler(const std::string& address, LaunchDone done) {
  // Finding and starting the handler can take a while: the loop runs on meanwhile.
  glib::object_ptr<GAppLaunchContext> context(g_app_launch_context_new());
  for (const auto& name : engine_only_variables()) {
    g_app_launch_context_unsetenv(context.get(), name.c_str());
  }
  g_app_info_launch_default_for_uri_async(
      address.c_str(), context.get(), nullptr,
      [](GObject*, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<LaunchDone> launched(static_cast<LaunchDone*>(data));
        glib::ErrorSlot error;
        g_app_info_launch_default_for_uri_finish(result, error.out());
        if (error) {
          (*launched)(std::unexpected(std::string(error->message)));
        } else {
          (*launched)({});
        }
      },
      new LaunchDone(std::move(done)));
}

}  // namespace norvane::framework
