#include "framework/embedded_assets.hpp"

#include <brotli/decode.h>

namespace norvane::framework {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream,
                                                           std::size_t size) {
  // Straight into a buffer of the file's size: growing one as the stream decodes would copy the
  // file again at every growth, into fresh pages, while the page waits for it.
  std::vector<std::uint8_t> out(size);
  std::size_t decoded = size;
  const auto result = BrotliDecoderDecompress(stream.size(), stream.data(), &decoded, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != size) return std::nullopt;
  return out;
}

std::optional<std::vector<std::uint8_t>> AssetProvider::get(std::string_view key) const {
  for (const auto& asset : table_.assets) {
    if (asset.key == key) return brotli_decompress(asset.stored, asset.size);
  }
  return std::nullopt;
}

std::vector<std::string> AssetProvider::csp_hashes(std::string_view page_key) const {
  std::vector<std::string> hashes = table_.script_hashes;
  if (auto it = table_.page_hashes.find(std::string(page_key)); it != table_.page_hashes.end()) {
    hashes.insert(hashes.end(), it->second.begin(), it->second.end());
  }
  return hashes;
}

}  // namespace norvane::framework
