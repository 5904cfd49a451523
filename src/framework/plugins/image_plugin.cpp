/*
 * Exposes images kept in the shared resource table. `new` builds one from raw RGBA bytes and a
 * size, `from_bytes` decodes encoded image bytes, and `rgba` and `size` read an image back by its
 * resource id. Each image a command creates goes into the table, and the page gets only its id.
 */
#include "framework/plugins/image_plugin.hpp"

#include "framework/plugins/command_table.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

class ImagePlugin final : public CommandTablePlugin {
 public:
  // The table is shared with the resources plugin, whose `close` drops what this plugin adds.
  explicit ImagePlugin(std::shared_ptr<ResourceTable> resources)
      : resources_(std::move(resources)) {
    add("new", [this](const CallArgs& args) { return make_new(args); });
    add("from_bytes", [this](const CallArgs& args) -> CommandResult {
      auto bytes = args.bytes("bytes");
      if (!bytes) return std::unexpected(bytes.error());
      auto pixels = decode_image(*bytes);
      if (!pixels) return std::unexpected(pixels.error());
      // Decoding errors pass straight to the page, and nothing is stored on failure.
      return resources_->add(std::make_shared<Image>(std::move(*pixels)));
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
    // Widened to 64 bits before multiplying: a 2 by 3 image needs 2 * 3 * 4 = 24 bytes, and any
    // other length is rejected with both counts in the message.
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

  // Tells apart an id nothing holds from an id that holds some other kind of resource, since `get`
  // answers null for both.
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

std::unique_ptr<Plugin> make_image_plugin(std::shared_ptr<ResourceTable> resources) {
  return std::make_unique<ImagePlugin>(std::move(resources));
}

}  // namespace norvane::framework
