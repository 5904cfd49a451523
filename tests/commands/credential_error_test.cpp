/*
 * Checks, for each kind of CredentialError, that its named factory sets that kind and that
 * error_text renders the expected sentence, with one parameter row per kind plus edge rows. The
 * rows show that bad_encoding keeps its bytes out of the text. They also show that too_long prints
 * a limit as large as 4294967295 in full, and that ambiguous states how many paths it holds and
 * lists them in brackets, even when there is only one.
 */
#include "lib/credentials/credential_error.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using norvane::credentials::CredentialError;

// Built once per row: the error from its factory, the kind it must report and the text it must
// render.
struct TextCase {
  const char* name;
  CredentialError error;
  CredentialError::Kind kind;
  std::string text;
};

class ErrorTextTest : public ::testing::TestWithParam<TextCase> {};

// Kind and text are checked separately, so a wrong text with the right kind still fails.
TEST_P(ErrorTextTest, RendersTheTextOfItsKind) {
  const auto& c = GetParam();
  EXPECT_EQ(c.error.kind(), c.kind);
  EXPECT_EQ(error_text(c.error), c.text);
}

// Worked row ambiguous: two paths give the count 2 and both paths, comma-separated, inside
// brackets.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ErrorTextTest,
    ::testing::Values(
        TextCase{"platform_failure", CredentialError::platform_failure("Protocol error"),
                 CredentialError::Kind::platform_failure,
                 "Platform secure storage failure: Protocol error"},
        TextCase{"no_storage_access",
                 CredentialError::no_storage_access("Cannot get secret of a locked object"),
                 CredentialError::Kind::no_storage_access,
                 "Couldn't access platform secure storage: Cannot get secret of a locked object"},
        TextCase{"no_entry", CredentialError::no_entry(), CredentialError::Kind::no_entry,
                 "No matching entry found in secure storage"},
        TextCase{"bad_encoding", CredentialError::bad_encoding({0xFF, 's', 'e', 'c'}),
                 CredentialError::Kind::bad_encoding, "Data is not UTF-8 encoded"},
        TextCase{"too_long", CredentialError::too_long("value", 2560),
                 CredentialError::Kind::too_long,
                 "Attribute 'value' is longer than platform limit of 2560 chars"},
        TextCase{"too_long_largest_limit", CredentialError::too_long("account", 4294967295u),
                 CredentialError::Kind::too_long,
                 "Attribute 'account' is longer than platform limit of 4294967295 chars"},
        TextCase{"invalid_attribute",
                 CredentialError::invalid_attribute("account", "must be valid UTF-8"),
                 CredentialError::Kind::invalid_attribute,
                 "Attribute account is invalid: must be valid UTF-8"},
        TextCase{"ambiguous",
                 CredentialError::ambiguous({"/collection/login/1", "/collection/login/2"}),
                 CredentialError::Kind::ambiguous,
                 "Entry is matched by 2 credentials: [/collection/login/1, /collection/login/2]"},
        TextCase{"ambiguous_one", CredentialError::ambiguous({"only"}),
                 CredentialError::Kind::ambiguous, "Entry is matched by 1 credentials: [only]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
