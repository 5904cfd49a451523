#pragma once
// Reads a JavaScript value of a script message as JSON, within the argument limits.

#include <jsc/jsc.h>

#include <expected>
#include <nlohmann/json.hpp>
#include <string>

namespace norvane::framework {

/// `value` as JSON.stringify would write it, or why it was refused: larger or deeper than the
/// argument limits (argument_limits.hpp), or a string that is not Unicode text. Reading stops as
/// soon as a limit is passed, so a small message whose objects share structure (and would expand
/// to gigabytes as text) costs no more than a record of the largest size allowed. Main thread.
[[nodiscard]] std::expected<nlohmann::json, std::string> bounded_json(JSCValue* value);

}  // namespace norvane::framework
