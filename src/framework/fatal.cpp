/*
 * Prints an unrecoverable error and ends the process without normal cleanup.
 */
#include "framework/fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace norvane::framework {

void fatal(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  // _Exit need not flush streams, so the message is flushed first.
  std::fflush(stderr);
  std::_Exit(fatal_exit_code);
}

}  // namespace norvane::framework
