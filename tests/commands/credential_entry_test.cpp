// The credential entry against the real store of this platform.

#include "lib/credentials/credential_entry.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clean_store.hpp"

namespace {

using norvane::credentials::credential_entry;
using norvane::credentials::CredentialEntry;
using norvane::credentials::CredentialError;
using Kind = CredentialError::Kind;

// Opens an entry for `key` through the factory. A refusal is recorded as a non-fatal failure
// carrying the factory's own error, which is a plain string here, unlike the CredentialError
// values the entry's operations give.
CredentialEntry open(const std::string& key) {
  auto entry = credential_entry(key);
  EXPECT_TRUE(entry.has_value()) << (entry ? "" : entry.error());
  return *entry;
}

/// What a fresh entry reads for `key`: the stored string, or none for `no_entry`.
std::optional<std::string> stored(const std::string& key) {
  // A fresh entry on each read makes the result come from the store and not from an entry that
  // wrote it. Any error other than no_entry also fails the test, yet still yields none.
  auto value = open(key).get_value();
  if (!value) {
    EXPECT_EQ(value.error().kind(), Kind::no_entry) << error_text(value.error());
    return std::nullopt;
  }
  return *value;
}

// Writes through a fresh entry that is released on return. ASSERT_TRUE here ends only this helper,
// so the calling test goes on to its own checks.
void store(const std::string& key, const std::string& value) {
  auto written = open(key).set_value(value);
  ASSERT_TRUE(written.has_value()) << error_text(written.error());
}

class CredentialEntryTest : public norvane::testing::CleanStore {};

enum class Operation { get, set, remove };

// One row of the state table: the value stored before the call, the operation, whether it succeeds
// (a failure must be no_entry), what a get returns, and what a fresh read finds afterwards.
struct Transition {
  const char* name;
  std::optional<std::string> before;  // none: absent
  Operation operation;
  bool succeeds;  // otherwise no_entry
  std::optional<std::string> returned;
  std::optional<std::string> after;
};

class StateTableTest : public norvane::testing::CleanStore,
                       public ::testing::WithParamInterface<Transition> {};

// Worked row present_delete: "v" is stored, the delete succeeds, and a fresh read then finds none,
// which matches `after`.
TEST_P(StateTableTest, MovesBetweenAbsentAndPresent) {
  const auto& t = GetParam();
  // The value is written by another entry than the one opened below, so each operation acts on
  // stored state alone.
  if (t.before) store("user_json", *t.before);

  const auto entry = open("user_json");
  switch (t.operation) {
    case Operation::get: {
      auto value = entry.get_value();
      ASSERT_EQ(value.has_value(), t.succeeds);
      if (value) {
        EXPECT_EQ(*value, *t.returned);
      } else {
        EXPECT_EQ(value.error().kind(), Kind::no_entry);
        EXPECT_EQ(error_text(value.error()), "No matching entry found in secure storage");
      }
      break;
    }
    case Operation::set:
      // Writing succeeds from either state and always writes "w", which is why both set rows
      // expect "w" afterwards and `succeeds` is not checked here.
      EXPECT_TRUE(entry.set_value("w").has_value());
      break;
    case Operation::remove: {
      auto removed = entry.delete_value();
      ASSERT_EQ(removed.has_value(), t.succeeds);
      if (!removed) {
        EXPECT_EQ(removed.error().kind(), Kind::no_entry);
      }
      break;
    }
  }
  // Checked in every row, failed ones included, so a failed get or delete must leave the store as
  // it was.
  EXPECT_EQ(stored("user_json"), t.after);
}

// The row name becomes the test name, so a failure reads as, for example, absent_delete.
INSTANTIATE_TEST_SUITE_P(
    EveryStateAndOperation, StateTableTest,
    ::testing::Values(
        Transition{"absent_get", std::nullopt, Operation::get, false, std::nullopt, std::nullopt},
        Transition{"absent_set", std::nullopt, Operation::set, true, std::nullopt, "w"},
        Transition{"absent_delete", std::nullopt, Operation::remove, false, std::nullopt,
                   std::nullopt},
        Transition{"present_get", "v", Operation::get, true, "v", "v"},
        Transition{"present_set", "v", Operation::set, true, std::nullopt, "w"},
        Transition{"present_delete", "v", Operation::remove, true, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class ValueTest : public norvane::testing::CleanStore,
                  public ::testing::WithParamInterface<std::string> {};

// Each string is written and read back through separate entries and must compare equal in full,
// length included.
TEST_P(ValueTest, ComesBackByteForByte) {
  store("user_json", GetParam());
  EXPECT_EQ(stored("user_json"), GetParam());
}

// The length argument keeps the NUL and the bytes after it, where the literal alone would end the
// string at the NUL. The 2000-character value checks that a long value is not cut short.
INSTANTIATE_TEST_SUITE_P(
    StoredStrings, ValueTest,
    ::testing::Values(std::string(), std::string("eyJhbGciOiJIUzI1NiJ9.e30.sig"),
                      std::string("{\"name\":\"Adaeze Okafor\",\"businessName\":\"Mama Ngozi "
                                  "Stores\",\"currency\":\"₦\"}"),
                      std::string("Ünïcödé — 日本語 — 🧵👗"),
                      std::string("  padded\t\r\n "), std::string("nul\0inside", 10),
                      std::string(2000, 'x')));

// An empty value reads back as a present empty string, never as the none that no_entry gives.
TEST_F(CredentialEntryTest, EmptyStringIsAStoredValueNotAnAbsentOne) {
  store("access_token", "");
  EXPECT_EQ(stored("access_token"), std::optional<std::string>(""));
}

// The second write replaces the first rather than failing or leaving two values.
TEST_F(CredentialEntryTest, SecondWriteReplacesTheFirst) {
  store("refresh_token", "first");
  store("refresh_token", "second");
  EXPECT_EQ(stored("refresh_token"), "second");
}

// Deleting what is already gone is an error of kind no_entry, not a success, and a later read
// still finds nothing.
TEST_F(CredentialEntryTest, SecondDeleteAndLaterReadFindNoEntry) {
  store("access_token", "t");
  EXPECT_TRUE(open("access_token").delete_value().has_value());
  auto again = open("access_token").delete_value();
  ASSERT_FALSE(again.has_value());
  EXPECT_EQ(again.error().kind(), Kind::no_entry);
  EXPECT_EQ(stored("access_token"), std::nullopt);
}

// Changing one key and deleting another leaves the third as written.
TEST_F(CredentialEntryTest, SessionKeysAreIndependent) {
  store("access_token", "a");
  store("refresh_token", "r");
  store("user_json", "{}");

  store("refresh_token", "r2");
  EXPECT_TRUE(open("access_token").delete_value().has_value());

  EXPECT_EQ(stored("access_token"), std::nullopt);
  EXPECT_EQ(stored("refresh_token"), "r2");
  EXPECT_EQ(stored("user_json"), "{}");
}

// Keys are used as accounts just as given. Non-ASCII and empty keys are accepted, and a key that
// differs only in the case of one letter names another account, which has nothing stored.
TEST_F(CredentialEntryTest, KeysAreAccountsUnchanged) {
  store("schlüssel ✓", "non-ASCII key");
  store("", "empty key");
  EXPECT_EQ(stored("schlüssel ✓"), "non-ASCII key");
  EXPECT_EQ(stored(""), "empty key");
  EXPECT_EQ(stored("Schlüssel ✓"), std::nullopt);
}

// Every key, the empty one included, maps to the same service name and to an account equal to the
// key.
TEST_F(CredentialEntryTest, EveryEntryHasTheApplicationServiceAndTheKeyAsAccount) {
  for (const char* key : {"access_token", "", "schlüssel ✓"}) {
    const auto entry = open(key);
    EXPECT_EQ(entry.service(), "com.norvane.app");
    EXPECT_EQ(entry.account(), key);
  }
}

// The entry that wrote is destroyed at the end of the inner scope, and a new one must still read
// the value.
TEST_F(CredentialEntryTest, ReleasingAnEntryLeavesItsStringStored) {
  { store("spare", "kept"); }
  EXPECT_EQ(stored("spare"), "kept");
}

// A key the factory must refuse, and the exact text of that refusal.
struct RefusedKey {
  const char* name;
  std::string key;
  std::string text;
};

class RefusedKeyTest : public ::testing::TestWithParam<RefusedKey> {};

// Only the factory is called, so no store is touched and no clean-store fixture is needed.
TEST_P(RefusedKeyTest, CannotBeOpened) {
  auto entry = credential_entry(GetParam().key);
  ASSERT_FALSE(entry.has_value());
  EXPECT_EQ(entry.error(), GetParam().text);
}

// Both keys are built from explicit bytes. The length 12 keeps the NUL inside the first key, and
// the second key holds bytes that are not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    KeysNoStoreCanName, RefusedKeyTest,
    ::testing::Values(RefusedKey{"nul", std::string("access\0token", 12),
                                 "Attribute account is invalid: must not contain NUL characters"},
                      RefusedKey{"not_utf8", std::string("key\xC3\x28"),
                                 "Attribute account is invalid: must be valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
