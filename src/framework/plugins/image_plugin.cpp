#include "framework/plugins/image_plugin.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>

#include "framework/backends/glib_ptr.hpp"
#include "framework/plugins/command_table.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

class ImagePlugin final : public CommandTablePlugin {
 public:
  explicit ImagePlugin(std::shared_ptr<ResourceTable> resources)
      : resources_(std::move(resources)) {
    add("new", [this](const CallArgs& args) { return make_new(args); });
    add("from_bytes", [this](const CallArgs& args) -> CommandResult {
      auto bytes = args.bytes("bytes");
      if (!bytes) return std::unexpected(bytes.error());
      auto image = decode_image(*bytes);
      if (!image) return std::unexpected(image.error());
      return resources_->add(std::make_shared<Image>(std::move(*image)));
    });
    add("rgba", [this](const CallArgs& args) -> CommandResult {
      auto image = image_argument(args);
      if (!image) return std::unexpected(image.error());
      return (*image)->rgba;
    });
    add("size", [this](const CallArgs& args) -> CommandResult {
      auto image = image_argument(args);
      if (!image) return std::unexpected(image.error());
      return json{{"width", (*image)->width}, {"height", (*image)->height}};
    });
  }

  std::string name() const override { return "image"; }

 private:
  CommandResult make_new(const CallArgs& args) {
    auto rgba = args.bytes("rgba");
    if (!rgba) return std::unexpected(rgba.error());
    auto width = args.pixels("width");
    if (!width) return std::unexpected(width.error());
    auto height = args.pixels("height");
    if (!height) return std::unexpected(height.error());
    const std::uint64_t expected = std::uint64_t{*width} * *height * 4;
    if (rgba->size() != expected) {
      return args.invalid("rgba", "expected " + std::to_string(expected) + " bytes for " +
                                      std::to_string(*width) + " by " + std::to_string(*height) +
                                      " pixels, got " + std::to_string(rgba->size()));
    }
    auto image = std::make_shared<Image>();
    image->width = *width;
    image->height = *height;
    image->rgba = std::move(*rgba);
    return resources_->add(std::move(image));
  }

  std::expected<std::shared_ptr<Image>, std::string> image_argument(const CallArgs& args) const {
    auto rid = args.id("rid");
    if (!rid) return std::unexpected(rid.error());
    if (auto image = resources_->get<Image>(*rid)) return image;
    const std::string id = std::to_string(*rid);
    return std::unexpected(resources_->contains(*rid) ? "resource " + id + " is not an image"
                                                      : "no resource with id " + id);
  }

  std::shared_ptr<ResourceTable> resources_;
};

}  // namespace

std::expected<Image, std::string> decode_image(std::span<const std::uint8_t> bytes) {
  glib::object_ptr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  GError* raw_error = nullptr;
  const bool loaded = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &raw_error);
  // The loader must be closed whether or not writing worked; the first error is the one to tell.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), loaded ? &raw_error : nullptr);
  glib::error_ptr error(raw_error);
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
  Image image;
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

std::unique_ptr<Plugin> make_image_plugin(std::shared_ptr<ResourceTable> resources) {
  return std::make_unique<ImagePlugin>(std::move(resources));
}

}  // namespace norvane::framework
