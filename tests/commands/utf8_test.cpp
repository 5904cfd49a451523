/*
 * Runs is_valid_utf8 over a table of named byte sequences and expects it to accept only the
 * well-formed ones. The accepted cases cover empty, ASCII, an embedded NUL, two- to four-byte
 * sequences and the largest code point. The refused cases cover stray continuations, overlong
 * forms, surrogates, values past the largest code point, a truncated tail, Latin-1 and an invalid
 * lead byte.
 */
#include "lib/credentials/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using norvane::credentials::is_valid_utf8;

// One row of the table: the name becomes the test's suffix, and valid is the answer is_valid_utf8
// must give for bytes.
struct Utf8Case {
  const char* name;
  std::string bytes;
  bool valid;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

// The nul case builds its string with an explicit length of 3, so the NUL stays inside the bytes
// instead of ending the literal.
TEST_P(Utf8Test, AcceptsWellFormedUtf8Only) {
  EXPECT_EQ(is_valid_utf8(GetParam().bytes), GetParam().valid);
}

// The last lambda names each instance after its case, for example
// Sequences/Utf8Test.AcceptsWellFormedUtf8Only/surrogate, so names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Test,
                         ::testing::Values(Utf8Case{"empty", "", true},
                                           Utf8Case{"ascii", "access_token", true},
                                           Utf8Case{"nul", std::string("a\0b", 3), true},
                                           Utf8Case{"two_bytes", "\xC3\xA9", true},
                                           Utf8Case{"three_bytes", "\xE2\x82\xA6", true},
                                           Utf8Case{"four_bytes", "\xF0\x9F\xA7\xB5", true},
                                           Utf8Case{"largest_code_point", "\xF4\x8F\xBF\xBF", true},
                                           Utf8Case{"lone_continuation", "\x80", false},
                                           Utf8Case{"overlong_slash", "\xC0\xAF", false},
                                           Utf8Case{"overlong_three", "\xE0\x80\xAF", false},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"past_largest", "\xF4\x90\x80\x80", false},
                                           Utf8Case{"truncated_at_end", "ok\xE2\x82", false},
                                           Utf8Case{"latin1", "caf\xE9", false},
                                           Utf8Case{"ff_byte", "\xFF", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
