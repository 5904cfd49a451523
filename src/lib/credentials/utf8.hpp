#pragma once

#include <string_view>

namespace norvane::credentials {

/// Whether `bytes` are well-formed UTF-8 (no overlong forms, surrogates or code points past
/// U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes);

}  // namespace norvane::credentials
