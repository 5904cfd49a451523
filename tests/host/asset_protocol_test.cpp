/*
 * Tests the asset protocol against a small in-memory table of Brotli-compressed files. serve_asset
 * turns a request path into a response with status, body, type and headers, asset_key_for_path
 * normalizes paths into table keys, and AssetProvider decompresses entries on each get.
 * brotli_decompress accepts a stream only when it decodes to exactly the size the table records.
 */
#include "framework/asset_protocol.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norvane::framework;

namespace {

// Sizes the buffer for the worst case, passes its capacity in size, gets back the length written
// and trims to it; quality 5 with the default window.
std::vector<std::uint8_t> compress(std::string_view text) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  size_t size = out.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                        reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data());
  out.resize(size);
  return out;
}

std::string text_of(const std::vector<std::uint8_t>& body) { return {body.begin(), body.end()}; }

// Wrapped in an optional so it compares directly with what brotli_decompress returns.
std::optional<std::vector<std::uint8_t>> text_bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Begins with the PNG signature; /logo has no extension, so its type can only come from these
// bytes.
const std::string png_bytes = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";

// A small table with a page, a nested page and a PNG under a name without extension.
struct Fixture {
  std::vector<std::pair<std::string_view, std::string>> files{
      {"/index.html", "<html>page</html>"},
      {"/assets/app.js", "console.log(1)"},
      {"/assets/app.css", "body{}"},
      {"/icons.svg", "<svg/>"},
      {"/logo", png_bytes},
      {"/docs/index.html", "<html>docs</html>"}};
  // Members initialize in declaration order, so files exists before this lambda compresses it and
  // streams exists before table reads it.
  std::vector<std::vector<std::uint8_t>> streams = [&] {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& file : files) out.push_back(compress(file.second));
    return out;
  }();
  std::vector<EmbeddedAsset> table = [&] {
    std::vector<EmbeddedAsset> out;
    for (size_t i = 0; i < files.size(); ++i)
      out.push_back({files[i].first, streams[i], files[i].second.size()});
    return out;
  }();
  // One CSP hash goes into the second member; the third stays empty.
  AssetProvider provider{EmbeddedAssets{table, {"'sha256-x'"}, {}}};
};

}  // namespace

TEST(AssetProtocol, ResolvesRequestPathsToTableEntries) {
  Fixture fixture;
  struct Case {
    const char* path;
    const char* body;
    const char* type;
  };
  const Case cases[] = {
      {"/", "<html>page</html>", "text/html"},
      {"", "<html>page</html>", "text/html"},
      {"/index.html", "<html>page</html>", "text/html"},
      {"/index", "<html>page</html>", "text/html"},  // through the ".html" step
      {"/sales", "<html>page</html>", "text/html"},  // unknown path falls back to the page
      {"/docs", "<html>docs</html>", "text/html"},   // through the "/index.html" step
      {"/docs/", "<html>docs</html>", "text/html"},  // one trailing slash dropped
      {"/assets/app.js", "console.log(1)", "text/javascript"},
      {"/assets/app.css", "body{}", "text/css"},
      {"/icons.svg", "<svg/>", "image/svg+xml"},
      {"/%69cons.svg", "<svg/>", "image/svg+xml"},  // percent-decoded
      {"/logo", png_bytes.c_str(), "image/png"},    // type from the content
  };
  for (const auto& c : cases) {
    // The origin passed here comes back in Access-Control-Allow-Origin.
    const AssetResponse answer = serve_asset(fixture.provider, c.path, "norvane://localhost");
    EXPECT_EQ(answer.status, 200) << c.path;
    EXPECT_EQ(text_of(answer.body), c.body) << c.path;
    EXPECT_EQ(answer.content_type, c.type) << c.path;
    using Header = std::pair<std::string, std::string>;
    // Exactly these two headers, in this order, for every path that resolves.
    EXPECT_EQ(answer.headers,
              (std::vector<Header>{{"Access-Control-Allow-Origin", "norvane://localhost"},
                                   {"Content-Type", c.type}}))
        << c.path;
  }
}

// Without /index.html in the table the fallback has nothing to serve, so a miss becomes a
// plain-text 500 naming the path.
TEST(AssetProtocol, AnswersAMissWith500WhenThereIsNoPage) {
  const auto stream = compress("x");
  const EmbeddedAsset only[] = {{"/a.js", stream, 1}};
  const AssetProvider provider{EmbeddedAssets{only, {}, {}}};
  const AssetResponse answer = serve_asset(provider, "/sales", "norvane://localhost");
  EXPECT_EQ(answer.status, 500);
  EXPECT_EQ(answer.content_type, "text/plain");
  EXPECT_EQ(text_of(answer.body), "asset not found: /sales");
  EXPECT_EQ(answer.headers.at(0).second, "norvane://localhost");
  EXPECT_EQ(answer.headers.at(1),
            std::make_pair(std::string("Content-Type"), std::string("text/plain")));
}

TEST(AssetProtocol, MakesKeysFromPaths) {
  EXPECT_EQ(asset_key_for_path("/"), "/index.html");
  // Percent escapes are decoded, and a backslash below becomes a forward slash.
  EXPECT_EQ(asset_key_for_path("/a%20b"), "/a b");
  EXPECT_EQ(asset_key_for_path("/a\\b"), "/a/b");
  EXPECT_EQ(asset_key_for_path("/%ff"), "/\xEF\xBF\xBD");  // invalid UTF-8 replaced
  EXPECT_EQ(asset_key_for_path("/100%"), "/100%");         // a lone % stays
}

TEST(AssetProvider, DecompressesAnewAndWalksEntriesInStoredOrder) {
  Fixture fixture;
  const auto first = fixture.provider.get("/assets/app.js");
  const auto second = fixture.provider.get("/assets/app.js");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
  EXPECT_NE(first->data(), second->data());                       // each call owns its own buffer
  EXPECT_FALSE(fixture.provider.get("/assets/app").has_value());  // exact keys only
  ASSERT_EQ(fixture.provider.entries().size(), 6u);
  EXPECT_EQ(fixture.provider.entries()[1].key, "/assets/app.js");
  // The hash given to the provider is returned for the page.
  EXPECT_EQ(fixture.provider.csp_hashes("/index.html"), std::vector<std::string>{"'sha256-x'"});
}

TEST(AssetProvider, RefusesAStreamThatIsNotTheFileItNamesWhole) {
  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  // Bytes that are not a Brotli stream give no result.
  EXPECT_FALSE(brotli_decompress(junk, 5).has_value());
  // A size that is not the file's, shorter or longer, is a damaged table too: never a cut or a
  // padded file served as the script.
  const auto stream = compress("console.log(1)");
  // The file is 14 bytes, so 13 and 15 miss by one, while 0 and 1000 miss by far.
  for (const std::size_t size : {0, 13, 15, 1000}) {
    EXPECT_FALSE(brotli_decompress(stream, size).has_value()) << size;
  }
  EXPECT_EQ(brotli_decompress(stream, 14), text_bytes("console.log(1)"));
  // An empty file with a recorded size of 0 decodes, so a size of zero is not refused on its own.
  EXPECT_EQ(brotli_decompress(compress(""), 0), text_bytes(""));
}
