#pragma once
// The shell plugin: opens web, mail and telephone addresses with the system's handler.

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "framework/plugin.hpp"

namespace norvane::framework {

/// Lets through the addresses `open` hands to the system: well-formed http, https, mailto and
/// tel addresses (printable ASCII, escapes of two hex digits, a host for http and https); else
/// the text that says what is wrong.
std::expected<void, std::string> check_openable_address(std::string_view address);

std::unique_ptr<Plugin> make_shell_plugin();

}  // namespace norvane::framework
