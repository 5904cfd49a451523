// Build step: turns the built front end (dist/) into the embedded asset table, every file
// brotli-compressed under its "/"-path, with the hash source of the main script.

#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>

#include "codegen_common.hpp"
#include "framework/backends/glib_ptr.hpp"

namespace fs = std::filesystem;
using namespace norvane::codegen;
namespace glib = norvane::framework::glib;

namespace {

std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& input) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(input.size()) + 16);
  size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             input.size(), input.data(), &size, out.data())) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

std::string sha256_base64(const std::vector<std::uint8_t>& data) {
  glib::handle<GChecksum, g_checksum_free> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  g_checksum_update(checksum.get(), data.data(), static_cast<gssize>(data.size()));
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum.get(), digest, &length);
  const glib::string_ptr encoded(g_base64_encode(digest, length));
  return encoded.get();
}

// The table keeps a fixed order: page icon, style sheets, their fonts, images, page, scripts,
// sprite; files of one kind (the chunks of the screens among them) follow in path order.
int rank(const std::string& key) {
  if (key == "/favicon.svg") return 0;
  if (key.ends_with(".css")) return 1;
  if (key.ends_with(".woff2")) return 2;
  if (key.ends_with(".png")) return 3;
  if (key == "/index.html") return 4;
  if (key.ends_with(".js")) return 5;
  if (key == "/icons.svg") return 6;
  return 7;
}

// The page names its entry script; every other script is a chunk that the entry loads later.
std::string main_script_key(const fs::path& dist) {
  const auto page = read_file(dist / "index.html");
  const std::string html(page.begin(), page.end());
  static const std::regex module_script(
      R"re(<script\b[^>]*\btype="module"[^>]*\bsrc="(/[^"]+\.js)")re");
  std::smatch match;
  if (!std::regex_search(html, match, module_script)) {
    throw std::runtime_error("index.html names no module script");
  }
  return match[1].str();
}

std::string escape_make(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: embed_assets <dist-dir> <output.cpp> [<depfile>]\n";
    return 2;
  }
  const fs::path dist = argv[1];
  if (!fs::is_regular_file(dist / "index.html")) {
    throw std::runtime_error(dist.string() + " holds no index.html: build the front end first");
  }

  std::vector<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (entry.is_regular_file())
      keys.push_back("/" + fs::relative(entry.path(), dist).generic_string());
  }
  std::ranges::sort(keys, [](const std::string& a, const std::string& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
  });

  std::ostringstream out;
  out << "// Generated from the built front end by embed_assets. Do not edit.\n"
         "#include \"lib/generated_context.hpp\"\n\n"
         "namespace norvane {\nnamespace {\n\n";
  const std::string main_script = main_script_key(dist);
  std::string script_hash;
  std::vector<size_t> sizes;
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto bytes = read_file(dist / keys[i].substr(1));
    sizes.push_back(bytes.size());
    if (keys[i] == main_script) script_hash = "'sha256-" + sha256_base64(bytes) + "'";
    const auto stored = compress(bytes);
    out << "// " << keys[i] << ": " << stored.size() << " stored, " << bytes.size()
        << " decompressed bytes\n"
        << "alignas(16) constexpr std::uint8_t asset_" << i << "[] = {" << byte_list(stored)
        << "\n};\n\n";
  }
  if (script_hash.empty())
    throw std::runtime_error("index.html names " + main_script + ", not in dist");

  out << "constexpr framework::EmbeddedAsset asset_table[] = {\n";
  for (size_t i = 0; i < keys.size(); ++i) {
    out << "    {" << quoted(keys[i]) << ", asset_" << i << ", " << sizes[i] << "},\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "framework::EmbeddedAssets embedded_assets() {\n"
         "  return framework::EmbeddedAssets{asset_table, {"
      << quoted(script_hash) << "}, {}};\n}\n\n}  // namespace norvane\n";

  write_if_changed(argv[2], out.str());
  if (argc == 4) {
    // The build reruns this step when any file of dist changes, appears or goes.
    std::string deps = std::string(argv[2]) + ":";
    for (const auto& key : keys) deps += " \\\n  " + escape_make((dist / key.substr(1)).string());
    deps += " \\\n  " + escape_make(dist.string());
    write_if_changed(argv[3], deps + "\n");
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "embed_assets: " << error.what() << '\n';
  return 1;
}
