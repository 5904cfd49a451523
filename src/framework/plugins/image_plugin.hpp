#pragma once
// The image plugin: images kept in the resource table as 8-bit RGBA pixels, made from pixels or
// decoded from encoded bytes (PNG, JPEG, ... as the platform reads them).

#include <memory>
#include <utility>

#include "framework/image_decoder.hpp"
#include "framework/plugin.hpp"
#include "framework/plugins/resource_table.hpp"

namespace norvane::framework {

/// An image the page refers to by its resource id.
struct Image final : Resource, RgbaPixels {
  Image() = default;
  explicit Image(RgbaPixels pixels) : RgbaPixels(std::move(pixels)) {}
};

std::unique_ptr<Plugin> make_image_plugin(std::shared_ptr<ResourceTable> resources);

}  // namespace norvane::framework
