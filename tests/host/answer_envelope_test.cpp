/*
 * Checks encode_answer, which wraps a command's result in a JSON envelope holding ok and either a
 * value or an error. A successful value passes whole, including NUL and non-ASCII text, but a
 * string that is not UTF-8 at any depth turns the whole answer into undeliverable_answer_text. An
 * error payload always gets through: invalid bytes become replacement characters, and a payload
 * that is not a string arrives as its JSON text.
 */
#include "framework/answer_envelope.hpp"

#include <gtest/gtest.h>

#include <string>

using nlohmann::json;
using norvane::framework::encode_answer;

TEST(AnswerEnvelope, CarriesValuesWholeAndTurnsUndeliverableOnesIntoErrors) {
  const std::string undeliverable = norvane::framework::undeliverable_answer_text;
  struct Case {
    const char* name;
    json value;
    json expected;  // the envelope as the page parses it
  };
  const Case cases[] = {
      {"string", "stored", {{"ok", true}, {"value", "stored"}}},
      {"null", nullptr, {{"ok", true}, {"value", nullptr}}},
      {"text beyond ASCII", "Ọlá ₦ ✓", {{"ok", true}, {"value", "Ọlá ₦ ✓"}}},
      {"a NUL inside", std::string("a\0b", 3), {{"ok", true}, {"value", std::string("a\0b", 3)}}},
      {"bytes that are not UTF-8", "caf\xE9", {{"ok", false}, {"error", undeliverable}}},
      {"deep in a record",
       {{"paths", {"/home/shop", "/home/\xFF"}}},
       {{"ok", false}, {"error", undeliverable}}},
  };
  for (const auto& c : cases) {
    // Parsing the text back compares what the page receives, not how the envelope happens to be
    // spelled.
    const std::string text = encode_answer(true, c.value);
    EXPECT_EQ(json::parse(text), c.expected) << c.name;
  }
}

TEST(AnswerEnvelope, LetsEveryErrorTextThroughUncut) {
  struct Case {
    const char* name;
    json payload;
    std::string error;
  };
  const Case cases[] = {
      {"plain", "Command secure_lookup not found", "Command secure_lookup not found"},
      {"a NUL in the name", std::string("Command secure_get\0x not found", 30),
       std::string("Command secure_get\0x not found", 30)},
      {"bytes that are not UTF-8", "cannot open /tmp/\xFF", "cannot open /tmp/\xEF\xBF\xBD"},
      {"not a string", {{"code", 7}}, R"({"code":7})"},
  };
  // Unlike a value, an error is never swapped for the undeliverable text; it always arrives with
  // ok false.
  for (const auto& c : cases) {
    EXPECT_EQ(json::parse(encode_answer(false, c.payload)),
              json({{"ok", false}, {"error", c.error}}))
        << c.name;
  }
}
