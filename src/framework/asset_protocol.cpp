/*
 * Turns a request path into an asset table key and answers it from the AssetProvider. The path is
 * percent-decoded, invalid UTF-8 is replaced, and then backslashes become slashes. serve_asset
 * tries the key and its fallbacks, and types the body by extension or by its leading bytes.
 */
#include "framework/asset_protocol.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace norvane::framework {
namespace {

// Gives the value of one hex digit of either case, or -1 for anything else.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percent_decode(std::string_view in) {
  std::string bytes;
  bytes.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // A '%' needs two more characters; a cut-off or invalid escape such as "%4" or "%zz" stays
    // literal.
    if (in[i] == '%' && i + 2 < in.size()) {
      const int hi = hex_value(in[i + 1]), lo = hex_value(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        bytes.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    bytes.push_back(in[i]);
  }
  return bytes;
}

// Invalid UTF-8 sequences become U+FFFD so a key is always valid text.
std::string replace_invalid_utf8(std::string_view in) {
  static constexpr std::string_view replacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    const auto c = static_cast<unsigned char>(in[i]);
    size_t len = 0;
    std::uint32_t min = 0;
    // The lead byte sets the sequence length and the smallest code point that length may encode,
    // so overlong forms are caught.
    if (c < 0x80)
      len = 1;
    else if ((c & 0xE0) == 0xC0)
      len = 2, min = 0x80;
    else if ((c & 0xF0) == 0xE0)
      len = 3, min = 0x800;
    else if ((c & 0xF8) == 0xF0)
      len = 4, min = 0x10000;
    bool ok = len != 0 && i + len <= in.size();
    // Keeps the lead byte's payload bits; for a 3-byte lead, 0xFF >> 4 = 0x0F masks its low four
    // bits.
    std::uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (size_t k = 1; ok && k < len; ++k) {
      const auto cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Rejects overlong forms, values beyond U+10FFFF and surrogates; for example, C0 80 decodes to
    // 0, which is below the minimum of 0x80.
    if (ok && len > 1 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.append(in.substr(i, len));
      i += len;
    } else {
      // Only one byte is consumed on failure, so a bad lead byte followed by valid bytes loses
      // just that one byte.
      out.append(replacement);
      ++i;
    }
  }
  return out;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Picks a fallback type from the leading magic bytes; unknown bodies, including empty ones, become
// application/octet-stream.
std::string sniff_content_type(const std::vector<std::uint8_t>& body) {
  static constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto starts = [&](std::span<const std::uint8_t> magic) {
    return body.size() >= magic.size() && std::equal(magic.begin(), magic.end(), body.begin());
  };
  if (starts(png)) return "image/png";
  static constexpr std::array<std::uint8_t, 3> jpeg{0xFF, 0xD8, 0xFF};
  if (starts(jpeg)) return "image/jpeg";
  static constexpr std::array<std::uint8_t, 4> gif{'G', 'I', 'F', '8'};
  if (starts(gif)) return "image/gif";
  static constexpr std::array<std::uint8_t, 4> woff2{'w', 'O', 'F', '2'};
  if (starts(woff2)) return "font/woff2";
  static constexpr std::array<std::uint8_t, 4> ico{0, 0, 1, 0};
  if (starts(ico)) return "image/x-icon";
  return "application/octet-stream";
}

}  // namespace

std::string asset_key_for_path(std::string_view request_path) {
  std::string_view path = request_path;
  // Only one trailing slash is removed, so "/docs//" is keyed as "/docs/".
  if (ends_with(path, "/")) path.remove_suffix(1);
  std::string decoded = replace_invalid_utf8(percent_decode(path));
  std::string_view rest = decoded;
  if (rest.starts_with('/')) rest.remove_prefix(1);
  // Both "/" and "" map to "/index.html".
  if (rest.empty()) return "/index.html";
  std::string key = "/";
  // Backslashes, whether literal or decoded from %5C, become forward slashes, so "/a%5Cb.js" is
  // keyed as "/a/b.js".
  for (char c : rest) key.push_back(c == '\\' ? '/' : c);
  return key;
}

std::string asset_content_type(std::string_view key, const std::vector<std::uint8_t>& body) {
  if (ends_with(key, ".html")) return "text/html";
  if (ends_with(key, ".js")) return "text/javascript";
  if (ends_with(key, ".css")) return "text/css";
  if (ends_with(key, ".svg")) return "image/svg+xml";
  return sniff_content_type(body);
}

AssetResponse serve_asset(const AssetProvider& assets, std::string_view request_path,
                          std::string_view window_origin) {
  AssetResponse response;
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(window_origin));

  const std::string key = asset_key_for_path(request_path);
  // For the key "/about" the tries are "/about", "/about.html", "/about/index.html", then
  // "/index.html"; the content type comes from the candidate that matched.
  for (const std::string& candidate :
       {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
    if (auto body = assets.get(candidate)) {
      response.content_type = asset_content_type(candidate, *body);
      response.body = std::move(*body);
      // In the headers too: fetch and XHR read the type from them, not from the response's MIME.
      response.headers.emplace_back("Content-Type", response.content_type);
      return response;
    }
  }
  const std::string message = "asset not found: " + key;
  // A miss is answered with status 500 and a plain-text body naming the decoded key.
  response.status = 500;
  response.content_type = "text/plain";
  response.headers.emplace_back("Content-Type", response.content_type);
  response.body.assign(message.begin(), message.end());
  return response;
}

}  // namespace norvane::framework
