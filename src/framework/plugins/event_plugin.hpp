#pragma once
// The event plugin: pages listen to named events and emit them to every window or to one.
// Listeners are kept per window; an emitted event reaches a page through the page-side
// dispatcher `window.__NORVANE_EVENTS__`, which the plugin's page script installs.

#include <memory>
#include <string_view>

#include "framework/plugin.hpp"

namespace norvane::framework {

/// Event names are non-empty and made of letters, digits, "-", "/", ":" and "_".
bool is_valid_event_name(std::string_view name);

std::unique_ptr<Plugin> make_event_plugin();

}  // namespace norvane::framework
