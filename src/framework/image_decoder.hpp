#pragma once
// Decoding of encoded images (PNG, JPEG, ...) into pixels, seen through one small interface. The
// build links exactly one backend (gdk-pixbuf's: backends/gdk_pixbuf_image_decoder.cpp).

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace norvane::framework {

/// RGBA pixels, one byte per channel, rows from the top without padding.
struct RgbaPixels {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Decodes an encoded image into RGBA pixels, or says why it cannot.
std::expected<RgbaPixels, std::string> decode_image(std::span<const std::uint8_t> bytes);

}  // namespace norvane::framework
