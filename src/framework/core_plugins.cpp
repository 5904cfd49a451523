/*
 * Builds the framework's core plugins in a fixed order and wires up the two that share state. The
 * resources and image plugins get the same resource table, so an image made by one can be closed
 * through the other. The channel plugin gets a buffer of its own.
 */
#include "framework/core_plugins.hpp"

#include "framework/plugins/app_plugin.hpp"
#include "framework/plugins/channel_plugin.hpp"
#include "framework/plugins/event_plugin.hpp"
#include "framework/plugins/image_plugin.hpp"
#include "framework/plugins/menu_plugin.hpp"
#include "framework/plugins/path_plugin.hpp"
#include "framework/plugins/resource_table.hpp"
#include "framework/plugins/resources_plugin.hpp"
#include "framework/plugins/webview_plugin.hpp"
#include "framework/plugins/window_plugin.hpp"

namespace norvane::framework {

std::vector<std::unique_ptr<Plugin>> make_core_plugins() {
  // Images live in the resource table so that `resources|close` can drop them.
  auto resources = std::make_shared<ResourceTable>();
  std::vector<std::unique_ptr<Plugin>> plugins;
  plugins.push_back(make_path_plugin());
  plugins.push_back(make_event_plugin());
  plugins.push_back(make_window_plugin());
  plugins.push_back(make_webview_plugin());
  plugins.push_back(make_app_plugin());
  plugins.push_back(make_resources_plugin(resources));
  plugins.push_back(make_image_plugin(resources));
  plugins.push_back(make_menu_plugin());
  // This function keeps no other handle to the buffer it creates here; the channel plugin is the
  // only thing it is passed to.
  plugins.push_back(make_channel_plugin(std::make_shared<ChannelBuffer>()));
  return plugins;
}

}  // namespace norvane::framework
