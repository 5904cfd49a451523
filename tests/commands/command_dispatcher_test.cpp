// The dispatcher through the Invocation and Responder path of the bridge, on the real store.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "clean_store.hpp"
#include "dispatch.hpp"

namespace {

using nlohmann::json;
using norvane::testing::dispatch;
using norvane::testing::Outcome;

/// The value of a call that must have been taken and resolved exactly once.
json resolved(const Outcome& outcome) {
  // Checks that the bridge took the call, answered it once and resolved it; on a rejection the
  // payload is printed so the failing text shows. The payload is returned for the caller to
  // compare.
  EXPECT_TRUE(outcome.handled);
  EXPECT_EQ(outcome.answers, 1);
  EXPECT_TRUE(outcome.resolved) << outcome.payload;
  return outcome.payload;
}

// Reads a key through the full dispatch path; a missing entry comes back as JSON null.
json get(const std::string& key) { return resolved(dispatch("secure_get", {{"key", key}})); }

// secure_set resolves with null, so any other payload means the write went wrong.
void set(const std::string& key, const std::string& value) {
  EXPECT_EQ(resolved(dispatch("secure_set", {{"key", key}, {"value", value}})), nullptr);
}

// Tests that touch the real store derive from CleanStore, so their keys are deleted before and
// after each test.
class CommandDispatcherTest : public norvane::testing::CleanStore {};

// No CleanStore here: a declined name is not expected to reach the store.
class DeclinedNameTest : public ::testing::TestWithParam<std::string> {};

// A name the dispatcher does not take must get no answer from it, which leaves the call to the
// bridge.
TEST_P(DeclinedNameTest, IsLeftUnansweredForTheBridge) {
  const auto outcome = dispatch(GetParam(), {{"key", "access_token"}});
  EXPECT_FALSE(outcome.handled);
  EXPECT_EQ(outcome.answers, 0);
}

// Case, whitespace, prefixes, a letter too many or too few and an embedded NUL all make a
// different name, so matching is exact on the whole string. The last value is eleven bytes: the
// command name followed by a NUL.
INSTANTIATE_TEST_SUITE_P(NamesOtherThanTheThree, DeclinedNameTest,
                         ::testing::Values("Secure_get", "SECURE_GET", "secure_Get", "secure_get ",
                                           " secure_get", "secure_gett", "secure_ge",
                                           "secure_delet", "secure_deletes", "secure_set\n",
                                           "secure-set", "plugin:secure_get", "",
                                           std::string("secure_get\0", 11)));

class TakenNameTest : public norvane::testing::CleanStore,
                      public ::testing::WithParamInterface<std::string> {};

// The key spare with the value v is valid for every command, so each must resolve once; secure_get
// resolves even though spare holds nothing after the cleanup.
TEST_P(TakenNameTest, IsAnsweredExactlyOnce) {
  const auto outcome = dispatch(GetParam(), {{"key", "spare"}, {"value", "v"}});
  EXPECT_TRUE(outcome.handled);
  EXPECT_EQ(outcome.answers, 1);
  EXPECT_TRUE(outcome.resolved) << outcome.payload;
}

INSTANTIATE_TEST_SUITE_P(TheThreeCommands, TakenNameTest,
                         ::testing::Values("secure_get", "secure_set", "secure_delete"));

// One malformed call: name labels the test instance, arguments is the whole payload and text is
// the exact rejection expected.
struct ArgumentCase {
  const char* name;
  const char* command;
  json arguments;
  std::string text;
};

// Derives from CleanStore because each case writes access_token before the failing call.
class ArgumentErrorTest : public norvane::testing::CleanStore,
                          public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentErrorTest, RejectsWithTheArgumentErrorAndLeavesTheStoreAlone) {
  const auto& c = GetParam();
  set("access_token", "kept");

  const auto outcome = dispatch(c.command, c.arguments);
  EXPECT_TRUE(outcome.handled);
  EXPECT_EQ(outcome.answers, 1);
  EXPECT_FALSE(outcome.resolved);
  EXPECT_EQ(outcome.payload, json(c.text));

  // The stored value surviving shows that the rejected call never changed the store.
  EXPECT_EQ(get("access_token"), "kept");
}

// Appended to the text when the whole payload is binary rather than an object.
const std::string kBytesReason = " but the IPC call used a bytes payload";

// The expected texts show the order of checks. A call missing both keys, or with a non-string key,
// names key, and value is reported only once key is a string. Null and array payloads read as a
// missing key, while a binary payload gets its own reason.
INSTANTIATE_TEST_SUITE_P(
    MissingAndMalformed, ArgumentErrorTest,
    ::testing::Values(
        ArgumentCase{"get_without_arguments", "secure_get", json::object(),
                     "invalid args `key` for command `secure_get`: command secure_get missing "
                     "required key key"},
        ArgumentCase{"get_with_null_arguments", "secure_get", nullptr,
                     "invalid args `key` for command `secure_get`: command secure_get missing "
                     "required key key"},
        ArgumentCase{"get_with_array_arguments", "secure_get", json::array({"access_token"}),
                     "invalid args `key` for command `secure_get`: command secure_get missing "
                     "required key key"},
        ArgumentCase{"get_with_bytes_payload", "secure_get",
                     json::binary({'a', 'c', 'c', 'e', 's', 's'}),
                     "invalid args `key` for command `secure_get`: command secure_get expected a "
                     "value for key key" +
                         kBytesReason},
        ArgumentCase{"set_with_bytes_payload", "secure_set", json::binary({1, 2, 3}),
                     "invalid args `key` for command `secure_set`: command secure_set expected a "
                     "value for key key" +
                         kBytesReason},
        ArgumentCase{"set_without_any_argument", "secure_set", json::object(),
                     "invalid args `key` for command `secure_set`: command secure_set missing "
                     "required key key"},
        ArgumentCase{"set_without_value",
                     "secure_set",
                     {{"key", "access_token"}},
                     "invalid args `value` for command `secure_set`: command secure_set missing "
                     "required key value"},
        ArgumentCase{"set_with_value_but_no_key",
                     "secure_set",
                     {{"value", "v"}},
                     "invalid args `key` for command `secure_set`: command secure_set missing "
                     "required key key"},
        ArgumentCase{"set_key_read_before_value",
                     "secure_set",
                     {{"key", 7}},
                     "invalid args `key` for command `secure_set`: invalid type: number `7`, "
                     "expected a string"},
        ArgumentCase{"set_with_null_value",
                     "secure_set",
                     {{"key", "access_token"}, {"value", nullptr}},
                     "invalid args `value` for command `secure_set`: invalid type: null, "
                     "expected a string"},
        ArgumentCase{"set_with_object_value",
                     "secure_set",
                     {{"key", "access_token"}, {"value", {{"token", "secret"}}}},
                     "invalid args `value` for command `secure_set`: invalid type: object, "
                     "expected a string"},
        ArgumentCase{"delete_with_number_key",
                     "secure_delete",
                     {{"key", 42}},
                     "invalid args `key` for command `secure_delete`: invalid type: number `42`, "
                     "expected a string"},
        ArgumentCase{"delete_with_float_key",
                     "secure_delete",
                     {{"key", 1.5}},
                     "invalid args `key` for command `secure_delete`: invalid type: number `1.5`, "
                     "expected a string"},
        ArgumentCase{"delete_with_boolean_key",
                     "secure_delete",
                     {{"key", true}},
                     "invalid args `key` for command `secure_delete`: invalid type: boolean "
                     "`true`, expected a string"},
        ArgumentCase{"delete_with_array_key",
                     "secure_delete",
                     {{"key", json::array({"access_token"})}},
                     "invalid args `key` for command `secure_delete`: invalid type: array, "
                     "expected a string"},
        ArgumentCase{"delete_without_key",
                     "secure_delete",
                     {{"Key", "access_token"}},
                     "invalid args `key` for command `secure_delete`: command secure_delete "
                     "missing required key key"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key that was never written resolves with null, not a rejection.
TEST_F(CommandDispatcherTest, NeverWrittenKeyIsNull) { EXPECT_EQ(get("user_json"), nullptr); }

// A second write replaces the first instead of failing on an existing entry.
TEST_F(CommandDispatcherTest, SecondSetWins) {
  set("access_token", "first");
  set("access_token", "second");
  EXPECT_EQ(get("access_token"), "second");
}

// An empty value is stored and read back as empty, so null stays reserved for a missing entry.
TEST_F(CommandDispatcherTest, EmptyStringIsAnsweredAsEmptyStringNotNull) {
  set("refresh_token", "");
  EXPECT_EQ(get("refresh_token"), json(""));
}

// Only the first delete removes anything; the next two find no entry and still resolve with null.
TEST_F(CommandDispatcherTest, DeleteWithoutEntrySucceedsEveryTime) {
  set("user_json", "{}");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(resolved(dispatch("secure_delete", {{"key", "user_json"}})), nullptr);
  }
  EXPECT_EQ(get("user_json"), nullptr);
}

// Deleting one key leaves the other two intact, so each key has its own entry.
TEST_F(CommandDispatcherTest, SessionKeysAreIndependent) {
  set("access_token", "a");
  set("refresh_token", "r");
  set("user_json", "{\"_id\":\"u1\"}");
  EXPECT_EQ(resolved(dispatch("secure_delete", {{"key", "refresh_token"}})), nullptr);
  EXPECT_EQ(get("access_token"), "a");
  EXPECT_EQ(get("refresh_token"), nullptr);
  EXPECT_EQ(get("user_json"), "{\"_id\":\"u1\"}");
}

// The value mixes accented letters, a currency sign and an emoji, which need multi-byte UTF-8
// sequences of up to four bytes; it must come back identical.
TEST_F(CommandDispatcherTest, NonAsciiTextComesBackByteForByte) {
  const std::string user =
      "{\"name\":\"Chidinma Ọkọnkwọ\",\"shop\":\"Ìyá Àlàjé ₦\",\"note\":\"🧵\"}";
  set("user_json", user);
  EXPECT_EQ(get("user_json").get<std::string>(), user);
}

// Members a command does not use are ignored rather than rejected, even a value of the wrong type
// sent to get or delete.
TEST_F(CommandDispatcherTest, ExtraMembersAreIgnored) {
  set("access_token", "stored");
  EXPECT_EQ(get("access_token"), "stored");
  EXPECT_EQ(resolved(dispatch("secure_get", {{"key", "access_token"}, {"value", "other"}})),
            "stored");
  EXPECT_EQ(
      resolved(dispatch("secure_set", {{"key", "access_token"}, {"value", "new"}, {"extra", 1}})),
      nullptr);
  EXPECT_EQ(resolved(dispatch("secure_delete", {{"key", "access_token"}, {"value", 5}})), nullptr);
  EXPECT_EQ(get("access_token"), nullptr);
}

TEST_F(CommandDispatcherTest, StoreFailureIsRejectedWithItsTextAlone) {
  // A twelve-byte key with a NUL inside passes argument parsing as a string. Every command still
  // rejects it, and the payload is this one message alone.
  const json key = std::string("access\0token", 12);
  for (const char* command : {"secure_get", "secure_set", "secure_delete"}) {
    const auto outcome = dispatch(command, {{"key", key}, {"value", "v"}});
    EXPECT_TRUE(outcome.handled);
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.resolved);
    EXPECT_EQ(outcome.payload, "Attribute account is invalid: must not contain NUL characters")
        << command;
  }
}

}  // namespace
