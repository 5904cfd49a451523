#pragma once

#include <string_view>

namespace norvane::framework {

/// Exit code of a process that ends on an unrecoverable error.
inline constexpr int fatal_exit_code = 101;

/// Writes `message` to standard error and ends the process with `fatal_exit_code`.
[[noreturn]] void fatal(std::string_view message);

}  // namespace norvane::framework
