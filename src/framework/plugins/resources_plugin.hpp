#pragma once
// The resources plugin: `close` drops a resource the page holds by id.

#include <memory>

#include "framework/plugin.hpp"
#include "framework/plugins/resource_table.hpp"

namespace norvane::framework {

std::unique_ptr<Plugin> make_resources_plugin(std::shared_ptr<ResourceTable> resources);

}  // namespace norvane::framework
