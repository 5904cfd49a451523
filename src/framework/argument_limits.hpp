#pragma once
// How much of a page's call the host will read. Every channel stops reading a call's arguments
// past these limits and refuses the call with the reason below; the page's own bridge checks the
// same limits before it sends, so that nothing larger ever leaves the page.

#include <cstddef>
#include <string>

namespace norvane::framework {

/// The argument record's size as JSON text (strings counted in UTF-8 bytes). The application's own
/// calls carry a few kilobytes at most.
inline constexpr std::size_t max_argument_bytes = 1024 * 1024;
/// How deeply objects and lists may nest in the record, the record itself being level 1.
inline constexpr std::size_t max_argument_depth = 32;

/// The reasons a call is refused for, as the page reads them after "invalid args for command …: ".
inline std::string arguments_too_large() {
  return "the arguments are larger than " + std::to_string(max_argument_bytes) +
         " bytes as JSON text";
}
inline std::string arguments_too_deep() {
  return "the arguments are nested deeper than " + std::to_string(max_argument_depth) + " levels";
}

}  // namespace norvane::framework
