#pragma once
// Reads a JavaScript value of a script message as JSON, within the argument limits.

#include <jsc/jsc.h>

#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace norvane::framework {

/// `utf8Length(text)`: a string's size in UTF-8 bytes, as a JavaScript declaration. The page's
/// bridge and the host's reader count with the same one, so that both agree on the size limit.
inline constexpr std::string_view utf8_length_script = R"JS(const utf8Length = (text) => {
    // Most text is ASCII, which the regular expression engine tells at once.
    if (!/[^\x00-\x7f]/.test(text)) return text.length;
    let bytes = 0;
    for (let i = 0; i < text.length; i++) {
      const unit = text.charCodeAt(i);
      if (unit < 0x80) bytes += 1;
      else if (unit < 0x800) bytes += 2;
      else if (unit >= 0xd800 && unit < 0xdc00) { bytes += 4; i++; }
      else bytes += 3;
    }
    return bytes;
  };)JS";

/// `value` as JSON.stringify would write it, or why it was refused: larger or deeper than the
/// argument limits (argument_limits.hpp), or a string that is not Unicode text. Reading stops as
/// soon as a limit is passed, so a small message whose objects share structure (and would expand
/// to gigabytes as text) costs no more than a record of the largest size allowed. Main thread.
[[nodiscard]] std::expected<nlohmann::json, std::string> bounded_json(JSCValue* value);

}  // namespace norvane::framework
