#pragma once
// Opening an address with the system's own handler for it (the user's browser, mail or telephone
// program), seen through one small interface. The build links exactly one backend (GIO's:
// backends/gio_address_launcher.cpp).

#include <expected>
#include <functional>
#include <string>

namespace norvane::framework {

/// Runs on the main thread once the handler has started, or with why it could not.
using LaunchDone = std::function<void(std::expected<void, std::string> launched)>;

/// Starts the system's handler for `address` and returns at once. The handler does not inherit
/// the settings this process gave its own web engine (engine_environment.hpp). Main thread.
void open_with_system_handler(const std::string& address, LaunchDone done);

}  // namespace norvane::framework
