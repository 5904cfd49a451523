// The table generated from the real build of the front end.
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "framework/asset_protocol.hpp"
#include "framework/backends/glib_ptr.hpp"
#include "lib/generated_context.hpp"

namespace fs = std::filesystem;
using namespace norvane;

namespace {

namespace glib = norvane::framework::glib;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector because the
// iterators start at end of stream.
std::vector<std::uint8_t> read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string key_ending(const framework::EmbeddedAssets& table, std::string_view prefix,
                       std::string_view suffix) {
  // Returns the first key with both the prefix and the suffix, or an empty string when none
  // matches.
  for (const auto& asset : table.assets) {
    if (asset.key.starts_with(prefix) && asset.key.ends_with(suffix)) return std::string(asset.key);
  }
  return {};
}

// The entry script, as the page names it.
std::string main_script(const framework::EmbeddedAssets& table) {
  // Serves the page and takes the src of the first module script tag; a missing page or tag yields
  // an empty string, because match.size() is above one only after a successful search.
  const framework::AssetProvider provider(table);
  const auto page = provider.get("/index.html");
  const std::string html = page ? std::string(page->begin(), page->end()) : std::string();
  std::smatch match;
  std::regex_search(html, match,
                    std::regex(R"re(<script type="module" crossorigin src="([^"]+)")re"));
  return match.size() > 1 ? match[1].str() : std::string();
}

// The kind of a file as the table orders them: page icon, style sheets, their fonts, images,
// page, scripts, sprite.
int kind_rank(std::string_view key) {
  // Keys matching no rule rank 6 and so sort last.
  if (key == "/favicon.svg") return 0;
  if (key.ends_with(".css")) return 1;
  if (key.ends_with(".woff2")) return 2;
  if (key.ends_with(".png")) return 3;
  if (key == "/index.html") return 4;
  if (key.ends_with(".js")) return 5;
  return 6;
}

}  // namespace

TEST(EmbeddedTable, HoldsTheBuiltFrontEndInStoredOrder) {
  const auto table = embedded_assets();
  const std::string css = key_ending(table, "/assets/index-", ".css");
  const std::string js = main_script(table);
  std::vector<std::string> keys;
  for (const auto& asset : table.assets) keys.emplace_back(asset.key);
  ASSERT_GE(keys.size(), 6u);
  EXPECT_EQ(keys.front(), "/favicon.svg");
  EXPECT_EQ(keys.back(), "/icons.svg");
  // Adjacent keys must rise in rank, or keep their rank and rise in byte order, which is the order
  // the table stores them in.
  for (size_t i = 1; i < keys.size(); ++i) {
    const int previous = kind_rank(keys[i - 1]), current = kind_rank(keys[i]);
    EXPECT_TRUE(previous < current || (previous == current && keys[i - 1] < keys[i]))
        << keys[i - 1] << " before " << keys[i];
  }
  // The screens' chunks stand beside the entry script, which the page names.
  EXPECT_GT(std::ranges::count_if(keys, [](const std::string& k) { return k.ends_with(".js"); }),
            1);
  // Names the build gave: a base name, a hyphen and an eight-character tag.
  EXPECT_TRUE(std::regex_match(js, std::regex("/assets/index-[A-Za-z0-9_-]{8}\\.js")));
  EXPECT_TRUE(std::regex_match(css, std::regex("/assets/index-[A-Za-z0-9_-]{8}\\.css")));
  // No page hashes are stored; the one script hash is checked in its own test.
  EXPECT_TRUE(table.page_hashes.empty());
  // The style sheet's face of Inter, which the window serves itself.
  const std::string latin = key_ending(table, "/assets/inter-latin-wght-normal-", ".woff2");
  ASSERT_FALSE(latin.empty());
  const framework::AssetProvider provider(table);
  EXPECT_EQ(framework::serve_asset(provider, latin, "norvane://localhost").content_type,
            "font/woff2");
}

TEST(EmbeddedTable, DecompressesToTheFilesOfDist) {
  const framework::AssetProvider provider(embedded_assets());
  // Every stored entry must decompress to the exact bytes of the same path under NORVANE_DIST_DIR.
  // substr(1) drops the key's leading slash so the path joins under that folder.
  for (const auto& asset : provider.entries()) {
    const auto body = provider.get(asset.key);
    ASSERT_TRUE(body) << asset.key;
    EXPECT_EQ(*body, read(fs::path(NORVANE_DIST_DIR) / std::string(asset.key).substr(1)))
        << asset.key;
    // The stored form may exceed the plain body by less than 64 bytes, which bounds the overhead
    // on data that does not compress.
    EXPECT_LT(asset.stored.size(), body->size() + 64) << asset.key;
  }
}

TEST(EmbeddedTable, CarriesTheHashSourceOfTheMainScript) {
  const auto table = embedded_assets();
  ASSERT_EQ(table.script_hashes.size(), 1u);
  const std::string& entry = table.script_hashes[0];
  // 53 is the 9 characters of the quotes and "sha256-" plus the 44 base64 characters of a 32-byte
  // digest.
  EXPECT_EQ(entry.size(), 53u);

  const framework::AssetProvider provider(embedded_assets());
  const auto script = provider.get(main_script(table));
  ASSERT_TRUE(script);
  // The digest covers the script as the provider serves it, written in the quoted form a
  // Content-Security-Policy source list uses.
  glib::handle<GChecksum, g_checksum_free> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  g_checksum_update(checksum.get(), script->data(), static_cast<gssize>(script->size()));
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum.get(), digest, &length);
  const glib::string_ptr base64(g_base64_encode(digest, length));
  EXPECT_EQ(entry, "'sha256-" + std::string(base64.get()) + "'");
}

TEST(EmbeddedTable, ServesThePageWhoseHeadNamesTheBuiltFiles) {
  const auto table = embedded_assets();
  const framework::AssetProvider provider(embedded_assets());
  const auto page = framework::serve_asset(provider, "/", "norvane://localhost");
  const std::string html(page.body.begin(), page.body.end());
  EXPECT_EQ(page.content_type, "text/html");
  const std::string logo = key_ending(table, "/assets/logo-", ".png");
  const auto at = [&](const std::string& needle) { return html.find(needle); };
  // Each element is found independently, and the loop below then requires them to appear in the
  // page in this order.
  const size_t positions[] = {
      at("<meta charset=\"UTF-8\""),
      at("<link rel=\"icon\" type=\"image/png\" href=\"" + logo + "\""),
      at("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\""),
      at("<title>Norvane</title>"),
      at("rel=\"preconnect\""),
      at("/css2?family=Inter:wght@300;400;500;600;700;800&display=swap"),
      at("<script type=\"module\" crossorigin src=\"" + main_script(table)),
      at("<link rel=\"stylesheet\" crossorigin href=\"" +
         key_ending(table, "/assets/index-", ".css")),
      at("<div id=\"root\"></div>"),
  };
  for (size_t i = 0; i < std::size(positions); ++i) {
    // ASSERT leaves the test at the first missing element, so npos is never compared with a
    // position.
    ASSERT_NE(positions[i], std::string::npos) << "head element " << i;
    if (i) {
      EXPECT_LT(positions[i - 1], positions[i]) << "head element " << i;
    }
  }

  const auto image = framework::serve_asset(provider, logo, "norvane://localhost");
  EXPECT_EQ(image.content_type, "image/png");
  // PNG header: 478 by 134, 8-bit RGBA.
  ASSERT_GT(image.body.size(), 26u);
  // Reads a big-endian 32-bit value. After the 8-byte signature and the IHDR length and type,
  // width sits at byte 16 and height at byte 20. Bit depth is at byte 24 and colour type at byte
  // 25, where 6 is RGBA.
  const auto be32 = [&](size_t at) {
    return (image.body[at] << 24) | (image.body[at + 1] << 16) | (image.body[at + 2] << 8) |
           image.body[at + 3];
  };
  EXPECT_EQ(be32(16), 478);
  EXPECT_EQ(be32(20), 134);
  EXPECT_EQ(image.body[24], 8);
  EXPECT_EQ(image.body[25], 6);
}
