/*
 * Tests the image plugin together with the resources plugin, both built on one `ResourceTable`.
 * Images made by `new` or `from_bytes` are stored under a resource id, read back with `size` and
 * `rgba`, and removed through the resources plugin's `close`. `two_pixel_png` encodes a real PNG
 * with gdk-pixbuf, so decoding is checked on genuine encoded bytes.
 */
#include "framework/plugins/image_plugin.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "framework/backends/glib_ptr.hpp"
#include "framework/plugins/resources_plugin.hpp"
#include "plugin_harness.hpp"

using namespace norvane;
using namespace norvane::testing;
using nlohmann::json;

namespace {

namespace glib = norvane::framework::glib;

/// A 2 by 1 RGB PNG (no alpha channel): a red pixel and a green one.
std::vector<std::uint8_t> two_pixel_png() {
  // 8 bits per sample, 2 by 1 pixels, no alpha, so each pixel takes 3 bytes.
  glib::object_ptr<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 2, 1));
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
  const guchar rgb[] = {255, 0, 0, 0, 255, 0};
  // The six bytes fill the first row; the row stride is at least 2 × 3 = 6, so the copy stays
  // inside the buffer.
  std::copy(std::begin(rgb), std::end(rgb), pixels);
  gchar* buffer = nullptr;
  gsize size = 0;
  // No save options and no error out-parameter are passed.
  gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "png", nullptr, nullptr);
  // Takes ownership of the glib buffer so it is freed at scope exit, after the return value has
  // copied it.
  const glib::string_ptr saved(buffer);
  return std::vector<std::uint8_t>(buffer, buffer + size);
}

// Both plugins share `table`, so an id made by the image plugin is the one the resources plugin
// closes. Declaration order creates the host and table before either plugin.
struct ImageHarness {
  FakeHost host;
  std::shared_ptr<framework::ResourceTable> table = std::make_shared<framework::ResourceTable>();
  std::unique_ptr<framework::Plugin> images =
      initialised(framework::make_image_plugin(table), host);
  std::unique_ptr<framework::Plugin> resources =
      initialised(framework::make_resources_plugin(table), host);
};

}  // namespace

TEST(ImagePlugin, KeepsImagesAsResourcesUntilTheyAreClosed) {
  ImageHarness h;
  // 2 × 1 pixels × 4 bytes each = 8 RGBA bytes.
  const Answer made =
      call(*h.images, "new", {{"rgba", {1, 2, 3, 4, 5, 6, 7, 8}}, {"width", 2}, {"height", 1}});
  ASSERT_TRUE(made.ok) << made.payload;
  const json rid = made.payload;
  EXPECT_EQ(call(*h.images, "size", {{"rid", rid}}).payload, json({{"width", 2}, {"height", 1}}));
  EXPECT_EQ(call(*h.images, "rgba", {{"rid", rid}}).payload, json({1, 2, 3, 4, 5, 6, 7, 8}));

  EXPECT_TRUE(call(*h.resources, "close", {{"rid", rid}}).ok);
  // After `close`, the image plugin and a second `close` both report the same missing-resource
  // message built from the id.
  const std::string gone = "no resource with id " + rid.dump();
  EXPECT_EQ(call(*h.images, "size", {{"rid", rid}}).payload, gone);
  EXPECT_EQ(call(*h.resources, "close", {{"rid", rid}}).payload, gone);
}

TEST(ImagePlugin, DecodesEncodedBytesToRgba) {
  ImageHarness h;
  // The byte vector becomes a JSON array of numbers.
  const Answer decoded = call(*h.images, "from_bytes", {{"bytes", two_pixel_png()}});
  ASSERT_TRUE(decoded.ok) << decoded.payload;
  EXPECT_EQ(call(*h.images, "rgba", {{"rid", decoded.payload}}).payload,
            json({255, 0, 0, 255, 0, 255, 0, 255}));  // an opaque alpha channel is added

  // Four arbitrary bytes fail decoding; the error starts with a fixed prefix, followed by the
  // decoder's message.
  const Answer garbage = call(*h.images, "from_bytes", {{"bytes", {1, 2, 3, 4}}});
  EXPECT_FALSE(garbage.ok);
  EXPECT_TRUE(garbage.payload.get<std::string>().starts_with("cannot decode the image: "))
      << garbage.payload;
  // `from_path` is declined outright rather than answered.
  EXPECT_FALSE(call(*h.images, "from_path", {{"path", "/etc/passwd"}}).handled);
}

TEST(ImagePlugin, RefusesPixelsThatDoNotFitTheSize) {
  ImageHarness h;
  // Validation order shows in the answers: width 0 is reported although `rgba` is also wrong, a
  // missing height is named as `height`, and the length check (3 against 1 × 1 × 4 = 4) comes only
  // once both sizes are valid.
  const std::pair<json, std::string> bad[] = {
      {{{"rgba", {1, 2, 3}}, {"width", 1}, {"height", 1}},
       "invalid args `rgba` for command `new`: expected 4 bytes for 1 by 1 pixels, got 3"},
      {{{"rgba", json::array()}, {"width", 0}, {"height", 5}},
       "invalid args `width` for command `new`: expected a number of pixels (an integer from 1 "
       "to 4294967295)"},
      {{{"rgba", {1, 2, 3, 256}}, {"width", 1}, {"height", 1}},
       "invalid args `rgba` for command `new`: expected an array of bytes (integers from 0 to "
       "255)"},
      {{{"rgba", {1, 2, 3, 4}}, {"width", 1}},
       "invalid args `height` for command `new`: expected a number of pixels (an integer from 1 "
       "to 4294967295)"},
  };
  for (const auto& [arguments, error] : bad) {
    EXPECT_EQ(call(*h.images, "new", arguments).payload, error) << arguments;
  }
}
