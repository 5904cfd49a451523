#pragma once

namespace norvane {

/// Builds the application from the generated context and runs it. Never returns: the event
/// loop ends the process, and every failure ends it with a fatal error.
[[noreturn]] void run_app();

}  // namespace norvane
