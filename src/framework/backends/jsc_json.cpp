#include "framework/backends/jsc_json.hpp"

#include <string>
#include <string_view>

#include "framework/argument_limits.hpp"
#include "framework/backends/glib_ptr.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

// Reads a value as JSON.stringify would write it, within a budget of bytes and levels, and
// answers the JSON text or {refusal}. It runs inside the message's own context: reading member by
// member through JSCValue would wrap every member in an object of its own, and listing an
// object's names (jsc_value_object_enumerate_properties) copies all of them out before a budget
// could apply, so that a message of a few hundred thousand members froze the window.
// Here no member past the budget is read, and nothing is copied but the text that fits. Strings
// are counted in UTF-8 bytes; whole numbers up to 2^53 are written as integers and every other
// number as a fraction, as the JSON reader of the commands expects.
constexpr std::string_view reader_source = R"JS(
((value, maxBytes, maxDepth) => {
  class Refusal { constructor(reason) { this.reason = reason; } }
  let budget = maxBytes;
  const spend = (count) => {
    if (count > budget) throw new Refusal('large');
    budget -= count;
  };
  @UTF8_LENGTH@
  const number = (n) => {
    if (!Number.isFinite(n)) return 'null';
    const text = String(n);
    if (Number.isInteger(n) && Math.abs(n) <= 2 ** 53) return text;
    return /[.e]/.test(text) ? text : `${text}.0`;
  };
  // The JSON text of `item`, or undefined where JSON has none (undefined, a function, a symbol).
  const write = (item, depth) => {
    switch (typeof item) {
      case 'string':
        if (!item.isWellFormed()) throw new Refusal('text');
        // UTF-8 takes at least a byte for each UTF-16 unit: a long string is refused uncounted.
        if (item.length + 2 > budget) throw new Refusal('large');
        spend(utf8Length(item) + 2);
        return JSON.stringify(item);
      case 'number': {
        const text = number(item);
        spend(Number.isFinite(item) ? String(item).length : 4);
        return text;
      }
      case 'boolean': spend(item ? 4 : 5); return item ? 'true' : 'false';
      case 'object': break;
      default: return undefined;
    }
    if (item === null) { spend(4); return 'null'; }
    if (depth > maxDepth) throw new Refusal('deep');
    spend(2);
    const parts = [];
    if (Array.isArray(item)) {
      const length = item.length;
      // The commas first: a list of great length is refused before any of it is read.
      if (length > 1) spend(length - 1);
      for (let index = 0; index < length; index++) {
        const text = write(item[index], depth + 1);
        if (text === undefined) spend(4);
        parts.push(text === undefined ? 'null' : text);
      }
      return `[${parts.join(',')}]`;
    }
    const names = Object.keys(item);
    // Each member takes at least four bytes ("":0): too many are refused before any is read.
    if (names.length * 4 > budget) throw new Refusal('large');
    for (const name of names) {
      if (!name.isWellFormed()) throw new Refusal('name');
      spend((parts.length ? 1 : 0) + utf8Length(name) + 3);
      const text = write(item[name], depth + 1);
      if (text !== undefined) parts.push(`${JSON.stringify(name)}:${text}`);
    }
    return `{${parts.join(',')}}`;
  };
  try {
    const text = write(value, 1);
    return text === undefined ? { refusal: 'none' } : text;
  } catch (error) {
    if (error instanceof Refusal) return { refusal: error.reason };
    throw error;
  }
})
)JS";

/// The reader of `context`. Made once and kept by the context's own global object: a reference
/// held from outside would keep the context alive for ever.
glib::object_ptr<JSCValue> reader_of(JSCContext* context) {
  static constexpr const char* name = "__norvaneBoundedJson";
  glib::object_ptr<JSCValue> reader(jsc_context_get_value(context, name));
  if (!jsc_value_is_function(reader.get())) {
    static const std::string source = [] {
      std::string text(reader_source);
      constexpr std::string_view placeholder = "@UTF8_LENGTH@";
      text.replace(text.find(placeholder), placeholder.size(), utf8_length_script);
      return text;
    }();
    reader.reset(jsc_context_evaluate(context, source.data(), static_cast<gssize>(source.size())));
    jsc_context_set_value(context, name, reader.get());
  }
  return reader;
}

std::string refusal_text(std::string_view code) {
  if (code == "large") return arguments_too_large();
  if (code == "deep") return arguments_too_deep();
  if (code == "text") return "a string is not Unicode text";
  if (code == "name") return "a member name is not Unicode text";
  return "the arguments cannot be read as JSON text";
}

}  // namespace

std::expected<nlohmann::json, std::string> bounded_json(JSCValue* value) {
  JSCContext* context = jsc_value_get_context(value);
  glib::object_ptr<JSCValue> read(
      jsc_value_function_call(reader_of(context).get(), JSC_TYPE_VALUE, value, G_TYPE_DOUBLE,
                              static_cast<double>(max_argument_bytes), G_TYPE_DOUBLE,
                              static_cast<double>(max_argument_depth), G_TYPE_NONE));
  const bool threw = jsc_context_get_exception(context) != nullptr;
  jsc_context_clear_exception(context);
  if (threw || !read) return std::unexpected(refusal_text(""));
  if (!jsc_value_is_string(read.get())) {
    glib::object_ptr<JSCValue> code(jsc_value_object_get_property(read.get(), "refusal"));
    glib::string_ptr reason(jsc_value_to_string(code.get()));
    return std::unexpected(refusal_text(reason ? reason.get() : ""));
  }
  // Lone surrogates were refused and NUL is escaped: the text converts to UTF-8 as it is.
  glib::string_ptr text(jsc_value_to_string(read.get()));
  auto parsed = json::parse(text.get(), nullptr, false);
  if (parsed.is_discarded()) return std::unexpected(refusal_text(""));
  return parsed;
}

}  // namespace norvane::framework
