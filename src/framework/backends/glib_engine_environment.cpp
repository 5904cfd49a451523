// The engine's settings kept in the process environment, through GLib.

#include <glib.h>

#include <vector>

#include "framework/engine_environment.hpp"

namespace norvane::framework {
namespace {

std::vector<std::string>& added_variables() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

void set_engine_variable(const std::string& name, const std::string& value) {
  if (g_getenv(name.c_str()) != nullptr) return;
  if (g_setenv(name.c_str(), value.c_str(), FALSE)) added_variables().push_back(name);
}

std::span<const std::string> engine_only_variables() { return added_variables(); }

}  // namespace norvane::framework
