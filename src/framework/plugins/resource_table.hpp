#pragma once
// Native objects the page refers to by id (images, ...). Shared by the plugins that create them
// and the resources plugin, whose `close` drops them. Main thread only.

#include <cstdint>
#include <map>
#include <memory>

namespace norvane::framework {

/// Anything kept in the table; the table owns it until it is closed.
class Resource {
 public:
  virtual ~Resource() = default;
};

using ResourceId = std::uint32_t;

class ResourceTable {
 public:
  /// Keeps `resource` and answers its new id; ids are never reused within a run.
  ResourceId add(std::shared_ptr<Resource> resource);
  /// The resource `id` when it exists and is a `T`.
  template <typename T>
  [[nodiscard]] std::shared_ptr<T> get(ResourceId id) const {
    const auto entry = resources_.find(id);
    return entry == resources_.end() ? nullptr : std::dynamic_pointer_cast<T>(entry->second);
  }
  [[nodiscard]] bool contains(ResourceId id) const { return resources_.contains(id); }
  /// Drops the resource; false when no resource has that id.
  bool close(ResourceId id);

 private:
  std::map<ResourceId, std::shared_ptr<Resource>> resources_;
  ResourceId next_id_ = 1;
};

}  // namespace norvane::framework
