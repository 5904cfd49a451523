#pragma once
// The app plugin: the application's name, version, identifier and framework version, what the
// platform supports, and listeners of application events.

#include <memory>

#include "framework/plugin.hpp"

namespace norvane::framework {

std::unique_ptr<Plugin> make_app_plugin();

}  // namespace norvane::framework
