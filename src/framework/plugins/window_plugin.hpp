#pragma once
// The window plugin: queries of a window, its monitors and the cursor, and the maximise toggle.
// Every command takes an optional `label` naming the window; the calling window by default.

#include <memory>

#include "framework/plugin.hpp"

namespace norvane::framework {

std::unique_ptr<Plugin> make_window_plugin();

}  // namespace norvane::framework
