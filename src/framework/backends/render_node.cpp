/*
 * Scans a device directory for entries named "renderD" followed by digits and returns the path of
 * the one with the lowest number.
 */
#include "framework/backends/render_node.hpp"

#include <charconv>
#include <string_view>
#include <system_error>

namespace norvane::framework {

std::optional<std::string> first_render_node(const std::filesystem::path& devices) {
  constexpr std::string_view prefix = "renderD";
  std::optional<unsigned> lowest;
  std::filesystem::path found;
  std::error_code error;
  // An error opening or advancing the directory ends the scan, keeping whatever lowest node was
  // already found.
  for (std::filesystem::directory_iterator it(devices, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    unsigned number = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [stop, failed] = std::from_chars(first, last, number);
    // Skips names with no digits or with trailing characters, such as "renderD" or "renderD12a".
    if (failed != std::errc{} || stop != last || first == last) continue;
    // Compares numbers rather than names, so "renderD128" beats "renderD1280" whatever order the
    // directory lists them in.
    if (!lowest || number < *lowest) {
      lowest = number;
      found = it->path();
    }
  }
  if (!lowest) return std::nullopt;
  return found.string();
}

}  // namespace norvane::framework
