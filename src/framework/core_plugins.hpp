#pragma once
// The framework's own plugins, in registration order.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/plugin.hpp"

namespace norvane::framework {

/// The version of this framework layer, as the app plugin's `framework_version` answers it.
inline constexpr std::string_view framework_version = "0.1.0";

/// path, event, window, web view, app, resources, image, menu, then the channel plugin.
std::vector<std::unique_ptr<Plugin>> make_core_plugins();

}  // namespace norvane::framework
