#pragma once
// The shell plugin: opens web, mail and telephone addresses with the system's handler.

#include <memory>
#include <string_view>

#include "framework/plugin.hpp"

namespace norvane::framework {

/// True for the addresses `open` hands to the system: http, https, mailto and tel.
bool is_openable_address(std::string_view address);

std::unique_ptr<Plugin> make_shell_plugin();

}  // namespace norvane::framework
