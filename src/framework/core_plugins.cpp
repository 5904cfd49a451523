#include "framework/core_plugins.hpp"

namespace norvane::framework {

std::vector<std::unique_ptr<Plugin>> make_core_plugins() { return {}; }

}  // namespace norvane::framework
