#pragma once
// The image plugin: images kept in the resource table as 8-bit RGBA pixels, made from pixels or
// decoded from encoded bytes (PNG, JPEG, ... as gdk-pixbuf reads them).

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/plugin.hpp"
#include "framework/plugins/resource_table.hpp"

namespace norvane::framework {

/// RGBA pixels, one byte per channel, rows from the top without padding.
struct Image final : Resource {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Decodes an encoded image into RGBA pixels, or says why it cannot.
std::expected<Image, std::string> decode_image(std::span<const std::uint8_t> bytes);

std::unique_ptr<Plugin> make_image_plugin(std::shared_ptr<ResourceTable> resources);

}  // namespace norvane::framework
