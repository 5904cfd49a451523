// Reading a script message's JavaScript value as JSON within the argument limits: the values a
// page sends, and messages built to exhaust the host.

#include "framework/backends/jsc_json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/argument_limits.hpp"
#include "framework/backends/glib_ptr.hpp"

namespace {

using nlohmann::json;
using norvane::framework::bounded_json;
namespace glib = norvane::framework::glib;

class BoundedJson : public ::testing::Test {
 protected:
  // Evaluates the script in the fixture's context and passes the value to bounded_json. A script
  // that throws is reported as its own failure, so a broken script is not mistaken for a refused
  // value.
  std::expected<json, std::string> read(const std::string& script) {
    glib::object_ptr<JSCValue> value(
        jsc_context_evaluate(context_.get(), script.c_str(), static_cast<gssize>(script.size())));
    EXPECT_EQ(jsc_context_get_exception(context_.get()), nullptr) << script;
    return bounded_json(value.get());
  }

  // gtest makes a new fixture for each test, so every test gets a fresh JavaScriptCore context.
  glib::object_ptr<JSCContext> context_{jsc_context_new()};
};

TEST_F(BoundedJson, ReadsWhatAPageSendsAsJsonWould) {
  struct Case {
    const char* script;
    json expected;
  };
  // Undefined members and functions are dropped from objects, while undefined, NaN and Infinity
  // inside arrays become null, as JSON.stringify does. An embedded NUL stays inside the string.
  const Case cases[] = {
      {"({ key: 'access_token', value: 'Ọlá ₦12,500 😀' })",
       {{"key", "access_token"}, {"value", "Ọlá ₦12,500 😀"}}},
      {"({ id: 7, big: 4294967295, negative: -3, half: 0.5, huge: 1e300 })",
       {{"id", 7}, {"big", 4294967295u}, {"negative", -3}, {"half", 0.5}, {"huge", 1e300}}},
      {"({ ok: true, no: false, none: null, gone: undefined, call() {} })",
       {{"ok", true}, {"no", false}, {"none", nullptr}}},
      {"[1, undefined, NaN, Infinity, [], {}]",
       json::array({1, nullptr, nullptr, nullptr, json::array(), json::object()})},
      {"'secure_get\\u0000x'", std::string("secure_get\0x", 12)},
  };
  for (const auto& c : cases) {
    const auto read = this->read(c.script);
    ASSERT_TRUE(read) << c.script << ": " << read.error();
    EXPECT_EQ(*read, c.expected) << c.script;
    if (c.expected.is_object() && c.expected.contains("id")) {
      EXPECT_TRUE((*read)["id"].is_number_unsigned());  // as a JSON reader gives whole numbers
    }
  }
}

TEST_F(BoundedJson, RefusesArgumentsPastTheLimitsWithTheirReason) {
  // The refusal messages state the two limits: 32 levels of nesting and 1048576 bytes of JSON
  // text.
  const std::string deep = "the arguments are nested deeper than 32 levels";
  const std::string large = "the arguments are larger than 1048576 bytes as JSON text";
  struct Case {
    const char* name;
    std::string script;
    std::string reason;
  };
  // Self-reference and very deep lists fail on depth. Structure shared 30 levels deep stays under
  // the depth limit but doubles at every level when written out, so it fails on size. A sparse
  // array of 4294967295 holes would be written as that many nulls.
  const Case cases[] = {
      {"nested one level too deep",
       "(() => { let v = {}; for (let i = 1; i < 33; i++) v = { v }; return v; })()", deep},
      {"a list nested 10,000 deep",
       "(() => { let v = []; for (let i = 0; i < 10000; i++) v = [v]; return v; })()", deep},
      {"an object that holds itself", "(() => { const v = {}; v.self = v; return v; })()", deep},
      {"a string past the size", "({ value: 'x'.repeat(1048576) })", large},
      {"a list of many values", "({ list: new Array(2000).fill('x'.repeat(600)) })", large},
      {"a sparse list of great length", "({ list: new Array(4294967295) })", large},
      {"a lone surrogate", "({ key: 'access\\uD800token' })", "a string is not Unicode text"},
      {"a lone surrogate in a member name", "({ ['k\\uDC00']: 'v' })",
       "a member name is not Unicode text"},
      {"an object of 500,000 members",
       "(() => { const v = {}; for (let i = 0; i < 500000; i++) v['m' + i] = i; return { v }; })()",
       large},
      {"structure shared 30 levels deep",
       "(() => { let v = { x: 'leaf' }; for (let i = 0; i < 30; i++) v = { l: v, r: v };"
       " return v; })()",
       large},
  };
  for (const auto& c : cases) {
    const auto read = this->read(c.script);
    ASSERT_FALSE(read) << c.name;
    EXPECT_EQ(read.error(), c.reason) << c.name;
  }
}

TEST_F(BoundedJson, KeepsWhatFitsTheLimitsExactly) {
  // Starting from one object and wrapping it 31 times gives 32 levels, the most accepted; the 33
  // levels above are refused.
  const auto deepest =
      read("(() => { let v = {}; for (let i = 1; i < 32; i++) v = { v }; return v; })()");
  ASSERT_TRUE(deepest) << deepest.error();
  // 1 MiB of JSON text: {"value":"…"} is 12 bytes around the string.
  const auto largest = read("({ value: 'x'.repeat(1048576 - 12) })");
  ASSERT_TRUE(largest) << largest.error();
  EXPECT_EQ((*largest)["value"].get_ref<const std::string&>().size(), 1048576u - 12);
  // One byte past the limit is refused.
  EXPECT_FALSE(read("({ value: 'x'.repeat(1048576 - 11) })"));
}

TEST_F(BoundedJson, RefusesAValueWithNoJsonForm) {
  // These are the values JSON.stringify turns into undefined at the top level, so no JSON text
  // exists for them.
  for (const char* script : {"undefined", "(() => {})", "Symbol('s')"}) {
    const auto read = this->read(script);
    ASSERT_FALSE(read) << script;
    EXPECT_EQ(read.error(), "the arguments cannot be read as JSON text") << script;
  }
}

}  // namespace
