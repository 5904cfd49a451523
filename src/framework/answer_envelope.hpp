#pragma once
// The form in which every answer travels to the page's script: one JSON text, so that no error
// text is cut at a NUL and no answer is lost to text that is not UTF-8.

#include <nlohmann/json.hpp>
#include <string>

namespace norvane::framework {

/// The page's text when a command's value cannot be carried to it unchanged.
inline constexpr const char* undeliverable_answer_text =
    "the answer holds text that is not valid UTF-8 and cannot be sent to the page";

/// {"ok":true,"value":<value>} or {"ok":false,"error":"<text>"}. A value holding text that is not
/// UTF-8 is answered as an error instead, never altered. An error's own text always gets through,
/// with bytes that are not UTF-8 replaced by U+FFFD.
std::string encode_answer(bool ok, const nlohmann::json& payload);

}  // namespace norvane::framework
