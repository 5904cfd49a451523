#pragma once
// Answers the web view's requests on the application's scheme from the asset table.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/embedded_assets.hpp"

namespace norvane::framework {

struct AssetResponse {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

/// The table key for a request path: one trailing "/" dropped, percent-decoded, a leading "/"
/// dropped, empty meaning index.html, then "/" + path.
std::string asset_key_for_path(std::string_view request_path);

/// Content type by extension (.html .js .css .svg), else by the bytes themselves.
std::string asset_content_type(std::string_view key, const std::vector<std::uint8_t>& body);

/// Resolves key, key + ".html", key + "/index.html", then "/index.html"; a miss is a 500 with
/// "asset not found: <path>". Every answer carries Access-Control-Allow-Origin: `window_origin`
/// and its Content-Type among its headers.
AssetResponse serve_asset(const AssetProvider& assets, std::string_view request_path,
                          std::string_view window_origin);

}  // namespace norvane::framework
