#pragma once
// The web-view plugin: each window holds one web view that fills it and bears its label.
// Answers the list of web views, their size and position, and the developer-tools toggle.

#include <memory>

#include "framework/plugin.hpp"

namespace norvane::framework {

std::unique_ptr<Plugin> make_webview_plugin();

}  // namespace norvane::framework
