// The Credential Manager backend's own rules: the blob limit, the account limit, and the shape
// of the credential it writes. Runs under Wine.

// wincred.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <wincred.h>
// clang-format on

#include <gtest/gtest.h>

#include <string>

#include "clean_store.hpp"
#include "dispatch.hpp"
#include "lib/credentials/credential_entry.hpp"

namespace {

using norvane::credentials::credential_entry;
using norvane::credentials::CredentialError;
using norvane::testing::dispatch;

class WindowsCredentialStoreTest : public norvane::testing::CleanStore {};

// Gives the stored value, or the error text in angle brackets, so one string comparison checks
// either outcome; it dereferences credential_entry unchecked, so the key must be one the backend
// opens.
std::string read(const std::string& key) {
  auto value = credential_entry(key)->get_value();
  return value ? *value : "<" + error_text(value.error()) + ">";
}

TEST_F(WindowsCredentialStoreTest, ValueAtTheBlobLimitIsStoredWhole) {
  // Exactly 2560 one-byte characters, the largest value that must still go through unchanged.
  const std::string value(2560, 'v');
  ASSERT_TRUE(credential_entry("user_json")->set_value(value).has_value());
  EXPECT_EQ(read("user_json"), value);
}

TEST_F(WindowsCredentialStoreTest, ValueOverTheBlobLimitIsRefusedAndTheOldOneKept) {
  ASSERT_TRUE(credential_entry("user_json")->set_value("old").has_value());
  // 854 naira signs are 854 characters but 2,562 bytes: the limit counts the stored bytes.
  std::string naira;
  for (int i = 0; i < 854; ++i) naira += "₦";
  // Both values are over by bytes: 2561 ASCII bytes, and 854 × 3 = 2562 bytes of naira signs.
  for (const std::string& value : {std::string(2561, 'v'), naira}) {
    const auto written = credential_entry("user_json")->set_value(value);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind(), CredentialError::Kind::too_long);
    EXPECT_EQ(error_text(written.error()),
              "Attribute 'value' is longer than platform limit of 2560 chars");
  }
  // Neither refused write replaced or removed the value already stored.
  EXPECT_EQ(read("user_json"), "old");

  // Through the command path the same refusal reaches the caller unresolved, carrying the same
  // text as its payload.
  const auto outcome =
      dispatch("secure_set", {{"key", "user_json"}, {"value", std::string(3000, 'v')}});
  EXPECT_FALSE(outcome.resolved);
  EXPECT_EQ(outcome.payload, "Attribute 'value' is longer than platform limit of 2560 chars");
  EXPECT_EQ(read("user_json"), "old");
}

TEST_F(WindowsCredentialStoreTest, AccountOverTheUserNameLimitCannotBeOpened) {
  // 513 characters opens and 514 does not; this error is a plain string, while a refused value
  // carries a CredentialError.
  EXPECT_TRUE(credential_entry(std::string(513, 'k')).has_value());
  const auto entry = credential_entry(std::string(514, 'k'));
  ASSERT_FALSE(entry.has_value());
  EXPECT_EQ(entry.error(), "Attribute 'account' is longer than platform limit of 513 chars");

  // A 600-character key fails when the entry is opened, so secure_get is refused before any read.
  const auto outcome = dispatch("secure_get", {{"key", std::string(600, 'k')}});
  EXPECT_FALSE(outcome.resolved);
  EXPECT_EQ(outcome.payload, "Attribute 'account' is longer than platform limit of 513 chars");
}

TEST_F(WindowsCredentialStoreTest, WritesOneGenericCredentialPerKeyHoldingTheUtf8Bytes) {
  ASSERT_TRUE(credential_entry("access_token")->set_value("tøken ₦").has_value());
  // A second write to the same key replaces the first, so enumeration below finds two credentials,
  // not three.
  ASSERT_TRUE(credential_entry("access_token")->set_value("tøken ₦₦").has_value());
  ASSERT_TRUE(credential_entry("refresh_token")->set_value("r").has_value());

  CREDENTIALW* raw = nullptr;
  // The target is the identifier, a colon and the key, while UserName keeps the key as given.
  ASSERT_TRUE(CredReadW(L"com.norvane.app:access_token", CRED_TYPE_GENERIC, 0, &raw));
  EXPECT_EQ(raw->Type, static_cast<DWORD>(CRED_TYPE_GENERIC));
  EXPECT_EQ(std::wstring(raw->UserName), L"access_token");
  // The blob holds the value's UTF-8 bytes with no terminator, so its length comes from
  // CredentialBlobSize.
  EXPECT_EQ(
      std::string(reinterpret_cast<const char*>(raw->CredentialBlob), raw->CredentialBlobSize),
      "tøken ₦₦");
  EXPECT_EQ(raw->Persist, static_cast<DWORD>(CRED_PERSIST_LOCAL_MACHINE));
  CredFree(raw);

  DWORD count = 0;
  PCREDENTIALW* all = nullptr;
  // The wildcard matches only this application's targets; a count of 2 for three writes shows the
  // overwrite.
  ASSERT_TRUE(CredEnumerateW(L"com.norvane.app:*", 0, &count, &all));
  EXPECT_EQ(count, 2u);
  CredFree(all);
}

TEST_F(WindowsCredentialStoreTest, KeysThatDifferInCaseGetCredentialsOfTheirOwn) {
  // The Credential Manager ignores case in target names; the key's bytes are escaped instead.
  ASSERT_TRUE(credential_entry("spare")->set_value("lower").has_value());
  ASSERT_TRUE(credential_entry("Spare")->set_value("upper").has_value());
  EXPECT_EQ(read("spare"), "lower");
  EXPECT_EQ(read("Spare"), "upper");

  CREDENTIALW* raw = nullptr;
  // Only the capital letter is percent-escaped, which keeps this target apart from the one for
  // spare.
  ASSERT_TRUE(CredReadW(L"com.norvane.app:%53pare", CRED_TYPE_GENERIC, 0, &raw));
  EXPECT_EQ(std::wstring(raw->UserName), L"Spare");
  CredFree(raw);
  EXPECT_TRUE(credential_entry("Spare")->delete_value().has_value());

  ASSERT_TRUE(credential_entry("schlüssel ✓")->set_value("x").has_value());
  // The space and each UTF-8 byte of the non-ASCII characters are escaped as %XX, while UserName
  // keeps the key unescaped.
  ASSERT_TRUE(CredReadW(L"com.norvane.app:schl%C3%BCssel%20%E2%9C%93", CRED_TYPE_GENERIC, 0, &raw));
  EXPECT_EQ(std::wstring(raw->UserName), L"schlüssel ✓");
  CredFree(raw);
}

TEST_F(WindowsCredentialStoreTest, BlobThatIsNotUtf8IsBadEncoding) {
  // Written directly with CredWriteW, going around the backend, so the store holds a blob that is
  // not UTF-8.
  BYTE latin1[] = {'c', 'a', 'f', 0xE9};
  CREDENTIALW credential{};
  credential.Type = CRED_TYPE_GENERIC;
  credential.TargetName = const_cast<wchar_t*>(L"com.norvane.app:user_json");
  credential.CredentialBlobSize = sizeof latin1;
  credential.CredentialBlob = latin1;
  credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
  ASSERT_TRUE(CredWriteW(&credential, 0));

  // The read reports bad encoding instead of handing back the raw bytes, and secure_get passes
  // that text on.
  EXPECT_EQ(read("user_json"), "<Data is not UTF-8 encoded>");
  EXPECT_EQ(dispatch("secure_get", {{"key", "user_json"}}).payload, "Data is not UTF-8 encoded");
}

}  // namespace
