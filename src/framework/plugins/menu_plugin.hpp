#pragma once
// The menu plugin. This platform layer has no way to show a menu yet (the host sets none and a
// window offers no menu bar or pop-up), so the plugin answers none of its commands rather than
// report menus built that could never appear.

#include <memory>

#include "framework/plugin.hpp"

namespace norvane::framework {

std::unique_ptr<Plugin> make_menu_plugin();

}  // namespace norvane::framework
