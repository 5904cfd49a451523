/*
 * Stores resources by id with `add`, handing out ids counting up from 1, and drops them with
 * `close`.
 */
#include "framework/plugins/resource_table.hpp"

namespace norvane::framework {

ResourceId ResourceTable::add(std::shared_ptr<Resource> resource) {
  const ResourceId id = next_id_++;
  resources_.emplace(id, std::move(resource));
  return id;
}

bool ResourceTable::close(ResourceId id) { return resources_.erase(id) > 0; }

}  // namespace norvane::framework
