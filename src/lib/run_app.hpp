#pragma once

namespace norvane {

/// Builds the application from the generated context and runs it. Returns once the event loop
/// has finished and the application is gone; every failure ends the process with a fatal error.
void run_app();

}  // namespace norvane
