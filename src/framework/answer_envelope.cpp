/*
 * Wraps a command's outcome in the one JSON envelope the page reads.
 */
#include "framework/answer_envelope.hpp"

namespace norvane::framework {

std::string encode_answer(bool ok, const nlohmann::json& payload) {
  using nlohmann::json;
  if (ok) {
    try {
      return R"({"ok":true,"value":)" + payload.dump() + "}";
    } catch (const json::type_error&) {
      return encode_answer(false, undeliverable_answer_text);
    }
  }
  const std::string text = payload.is_string()
                               ? payload.get<std::string>()
                               : payload.dump(-1, ' ', false, json::error_handler_t::replace);
  return R"({"ok":false,"error":)" +
         json(text).dump(-1, ' ', false, json::error_handler_t::replace) + "}";
}

}  // namespace norvane::framework
