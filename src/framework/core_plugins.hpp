#pragma once
// The framework's own plugins, in registration order.

#include <memory>
#include <vector>

#include "framework/plugin.hpp"

namespace norvane::framework {

/// path, event, window, web view, app, resources, image, menu, then the channel plugin.
std::vector<std::unique_ptr<Plugin>> make_core_plugins();

}  // namespace norvane::framework
