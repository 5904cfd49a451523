// Images decoded with gdk-pixbuf, through the loaders installed on the system.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>

#include "framework/backends/glib_ptr.hpp"
#include "framework/image_decoder.hpp"

namespace norvane::framework {

std::expected<RgbaPixels, std::string> decode_image(std::span<const std::uint8_t> bytes) {
  glib::object_ptr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  glib::ErrorSlot error;
  const bool loaded =
      gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), error.out());
  // The loader must be closed whether or not writing worked; the first error is the one to tell.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), loaded ? error.out() : nullptr);
  GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!loaded || !closed || !decoded) {
    return std::unexpected(std::string("cannot decode the image: ") +
                           (error ? error->message : "no image in the bytes"));
  }
  // Every image is kept with an alpha channel, so a pixel is always four bytes.
  glib::object_ptr<GdkPixbuf> pixbuf(gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0));
  if (!pixbuf || gdk_pixbuf_get_bits_per_sample(pixbuf.get()) != 8 ||
      gdk_pixbuf_get_n_channels(pixbuf.get()) != 4) {
    return std::unexpected("cannot decode the image: unsupported pixel format");
  }
  RgbaPixels image;
  image.width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(pixbuf.get()));
  image.height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(pixbuf.get()));
  const size_t row_bytes = size_t{image.width} * 4;
  const size_t stride = static_cast<size_t>(gdk_pixbuf_get_rowstride(pixbuf.get()));
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf.get());
  image.rgba.resize(row_bytes * image.height);
  for (size_t row = 0; row < image.height; ++row) {
    std::memcpy(image.rgba.data() + row * row_bytes, pixels + row * stride, row_bytes);
  }
  return image;
}

}  // namespace norvane::framework
