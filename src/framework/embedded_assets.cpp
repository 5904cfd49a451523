#include "framework/embedded_assets.hpp"

#include <brotli/decode.h>

#include <memory>

namespace norvane::framework {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> out;
  std::uint8_t chunk[64 * 1024];
  size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  for (;;) {
    size_t available_out = sizeof chunk;
    std::uint8_t* next_out = chunk;
    const auto result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                                      &available_out, &next_out, nullptr);
    out.insert(out.end(), chunk, next_out);
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return out;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    return std::nullopt;  // error, or the stream ended early
  }
}

std::optional<std::vector<std::uint8_t>> AssetProvider::get(std::string_view key) const {
  for (const auto& asset : table_.assets) {
    if (asset.key == key) return brotli_decompress(asset.stored);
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
