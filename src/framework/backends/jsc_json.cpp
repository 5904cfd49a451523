#include "framework/backends/jsc_json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/argument_limits.hpp"
#include "framework/backends/glib_ptr.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

struct BytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

struct StrvFree {
  void operator()(gchar** names) const { g_strfreev(names); }
};

/// The function of `context` that tells whether a string is well-formed UTF-16. Made once and
/// kept by the context's own global object: a reference held from outside would keep the context
/// alive for ever.
glib::object_ptr<JSCValue> well_formed_check(JSCContext* context) {
  static constexpr const char* name = "__norvaneIsWellFormed";
  glib::object_ptr<JSCValue> check(jsc_context_get_value(context, name));
  if (!jsc_value_is_function(check.get())) {
    constexpr std::string_view source = "(text) => text.isWellFormed()";
    check.reset(jsc_context_evaluate(context, source.data(), static_cast<gssize>(source.size())));
    jsc_context_set_value(context, name, check.get());
  }
  return check;
}

/// Valid UTF-8; a NUL is a character like any other.
bool is_unicode_text(std::string_view bytes) {
  for (std::size_t start = 0; start <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    if (!g_utf8_validate(bytes.data() + start, static_cast<gssize>(end - start), nullptr)) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

/// One reading of a value: what is left of the size budget, and why reading stopped, if it did.
class BoundedReader {
 public:
  /// The value's JSON, or none where JSON has no value for it (undefined, a function, a symbol):
  /// left out of an object, null in a list. Check `refusal()` after every call.
  std::optional<json> read(JSCValue* value, std::size_t depth) {
    if (!refusal_.empty()) return std::nullopt;
    if (jsc_value_is_null(value)) return spent(4) ? std::optional<json>(nullptr) : std::nullopt;
    if (jsc_value_is_boolean(value)) {
      const bool truth = jsc_value_to_boolean(value);
      return spent(truth ? 4 : 5) ? std::optional<json>(truth) : std::nullopt;
    }
    if (jsc_value_is_number(value)) return number(jsc_value_to_double(value));
    if (jsc_value_is_string(value)) return string(value);
    if (jsc_value_is_undefined(value) || jsc_value_is_function(value)) return std::nullopt;
    if (jsc_value_is_array(value)) return list(value, depth);
    if (jsc_value_is_object(value)) return object(value, depth);
    return std::nullopt;
  }

  [[nodiscard]] const std::string& refusal() const { return refusal_; }

 private:
  /// A string's UTF-8 text, or none (and a refusal) when it is too long or not Unicode text.
  std::optional<std::string> text(JSCValue* value, std::size_t quoted) {
    // Conversion to UTF-8 would quietly replace a lone surrogate: ask the string itself first.
    glib::object_ptr<JSCValue> well_formed(jsc_value_function_call(
        well_formed_check(jsc_value_get_context(value)).get(), JSC_TYPE_VALUE, value, G_TYPE_NONE));
    if (!jsc_value_to_boolean(well_formed.get())) return refuse("a string is not Unicode text");
    // As bytes, so that a NUL inside the string is kept.
    std::unique_ptr<GBytes, BytesUnref> raw(jsc_value_to_string_as_bytes(value));
    if (!raw) return refuse("a string cannot be read");
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(raw.get(), &size));
    const std::string_view bytes(data != nullptr ? data : "", data != nullptr ? size : 0);
    if (!spent(bytes.size() + quoted)) return std::nullopt;
    if (!is_unicode_text(bytes)) return refuse("a string is not Unicode text");
    return std::string(bytes);
  }

  std::nullopt_t refuse(std::string reason) {
    if (refusal_.empty()) refusal_ = std::move(reason);
    return std::nullopt;
  }

  bool spent(std::size_t bytes) {
    if (bytes > budget_) {
      refuse(arguments_too_large());
      return false;
    }
    budget_ -= bytes;
    return true;
  }

  bool deeper(std::size_t depth) {
    if (depth <= max_argument_depth) return true;
    refuse(arguments_too_deep());
    return false;
  }

  std::optional<json> number(double number) {
    if (!std::isfinite(number)) return spent(4) ? std::optional<json>(nullptr) : std::nullopt;
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    if (!spent(static_cast<std::size_t>(written.ptr - digits))) return std::nullopt;
    // Whole numbers as integers, as a JSON reader would give them.
    constexpr double exact = 9007199254740992.0;  // 2^53
    if (std::trunc(number) == number && std::fabs(number) <= exact) {
      if (number >= 0) return json(static_cast<std::uint64_t>(number));
      return json(static_cast<std::int64_t>(number));
    }
    return json(number);
  }

  std::optional<json> string(JSCValue* value) {
    auto read = text(value, 2);
    if (!read) return std::nullopt;
    return json(std::move(*read));
  }

  std::optional<json> list(JSCValue* value, std::size_t depth) {
    if (!deeper(depth) || !spent(2)) return std::nullopt;
    glib::object_ptr<JSCValue> length(jsc_value_object_get_property(value, "length"));
    const double count = jsc_value_to_double(length.get());
    // The commas first: a list of great length is refused before any of it is read.
    if (count >= 1 && !spent(static_cast<std::size_t>(std::min(count - 1, 1e15)))) {
      return std::nullopt;
    }
    json out = json::array();
    for (guint index = 0; index < count && refusal_.empty(); ++index) {
      glib::object_ptr<JSCValue> item(jsc_value_object_get_property_at_index(value, index));
      auto read = this->read(item.get(), depth + 1);
      if (!refusal_.empty()) break;
      if (!read && !spent(4)) break;
      out.push_back(read ? std::move(*read) : json(nullptr));
    }
    if (!refusal_.empty()) return std::nullopt;
    return out;
  }

  std::optional<json> object(JSCValue* value, std::size_t depth) {
    if (!deeper(depth) || !spent(2)) return std::nullopt;
    std::unique_ptr<gchar*, StrvFree> names(jsc_value_object_enumerate_properties(value));
    json out = json::object();
    for (gchar** name = names.get(); name && *name && refusal_.empty(); ++name) {
      const std::string_view key(*name);
      if (!out.empty() && !spent(1)) break;
      if (!spent(key.size() + 3)) break;
      if (!is_unicode_text(key)) {
        refuse("a member name is not Unicode text");
        break;
      }
      glib::object_ptr<JSCValue> member(jsc_value_object_get_property(value, *name));
      auto read = this->read(member.get(), depth + 1);
      if (read) out[std::string(key)] = std::move(*read);
    }
    if (!refusal_.empty()) return std::nullopt;
    return out;
  }

  std::size_t budget_ = max_argument_bytes;
  std::string refusal_;
};

}  // namespace

std::expected<nlohmann::json, std::string> bounded_json(JSCValue* value) {
  BoundedReader reader;
  auto read = reader.read(value, 1);
  JSCContext* context = jsc_value_get_context(value);
  const bool threw = jsc_context_get_exception(context) != nullptr;
  jsc_context_clear_exception(context);
  if (!reader.refusal().empty()) return std::unexpected(reader.refusal());
  if (threw || !read) return std::unexpected("the arguments cannot be read as JSON text");
  return std::move(*read);
}

}  // namespace norvane::framework
