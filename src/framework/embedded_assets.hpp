#pragma once
// The front end as built into the executable: every file stored as one brotli stream.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::framework {

/// One stored file: its "/"-path key, its brotli stream (read-only data of the executable) and
/// its own size, which the stream decompresses to.
struct EmbeddedAsset {
  std::string_view key;
  std::span<const std::uint8_t> stored;
  std::size_t size;
};

/// The asset table: files in their stored order, the hash source of the main script
/// ("'sha256-<base64>'") and the per-page hash map (empty).
struct EmbeddedAssets {
  std::span<const EmbeddedAsset> assets;
  std::vector<std::string> script_hashes;
  std::map<std::string, std::vector<std::string>> page_hashes;
};

/// The framework's view of the table: exact-key lookup with fresh decompression per call.
class AssetProvider {
 public:
  AssetProvider() = default;
  explicit AssetProvider(EmbeddedAssets assets) : table_(std::move(assets)) {}

  /// Called once when the application is set up; nothing to prepare.
  void prepare() const {}
  /// Decompressed bytes of the entry whose key equals `key` exactly, or nothing.
  [[nodiscard]] std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  /// Keys with their stored (compressed) bytes, in stored order.
  [[nodiscard]] std::span<const EmbeddedAsset> entries() const { return table_.assets; }
  /// The script hashes together with the page's own entries of the per-page map.
  [[nodiscard]] std::vector<std::string> csp_hashes(std::string_view page_key) const;

 private:
  EmbeddedAssets table_;
};

/// Decompresses one brotli stream of a file of `size` bytes; nothing when the stream is damaged
/// or holds a file of another size.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream,
                                                           std::size_t size);

}  // namespace norvane::framework
