/*
 * Checks a byte string for well-formed UTF-8 in one forward pass. Each lead byte fixes the
 * sequence length and the allowed range of its second byte, and any further bytes must be
 * continuation bytes.
 */
#include "lib/credentials/utf8.hpp"

#include <cstddef>
#include <cstdint>

namespace norvane::credentials {

bool is_valid_utf8(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const auto continuation = [&](std::size_t i) {
    return i < bytes.size() && (byte(i) & 0xC0) == 0x80;
  };
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    std::uint8_t second_min = 0x80;
    std::uint8_t second_max = 0xBF;
    // 0xC0 and 0xC1 fall to the final else branch, since they could only start overlong two-byte
    // forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) second_min = 0xA0;
      if (lead == 0xED) second_max = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) second_min = 0x90;
      if (lead == 0xF4) second_max = 0x8F;
    } else {
      return false;
    }
    if (i + 1 >= bytes.size() || byte(i + 1) < second_min || byte(i + 1) > second_max) {
      return false;
    }
    // continuation() checks the bound itself, so a sequence cut off at the end of the input
    // returns false.
    for (std::size_t k = 2; k < length; ++k) {
      if (!continuation(i + k)) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace norvane::credentials
