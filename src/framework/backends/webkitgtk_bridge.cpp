#include "framework/backends/webkitgtk_bridge.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <memory>

#include "framework/answer_envelope.hpp"
#include "framework/argument_limits.hpp"
#include "framework/backends/glib_main_thread.hpp"
#include "framework/backends/jsc_json.hpp"
#include "framework/fatal.hpp"

namespace norvane::framework::page_bridge {

// Generated from webkitgtk_page_bridge.js.
std::string_view page_bridge_source();

namespace {

constexpr const char* handler_name = "norvane";

// Where the page scripts with the window's token may run: the application's own pages only.
constexpr const char* own_pages[] = {"norvane://localhost/*", nullptr};

/// The page's side of the bridge, proving itself with `token` (a string, or null for a bridge
/// whose calls are refused).
std::string bridge_script(const nlohmann::json& token) {
  const nlohmann::json settings = {
      {"token", token},
      {"maxBytes", max_argument_bytes},
      {"maxDepth", max_argument_depth},
      {"tooLarge", arguments_too_large()},
      {"tooDeep", arguments_too_deep()},
  };
  std::string script = "(() => {\n";
  script += utf8_length_script;
  script += '\n';
  script += page_bridge_source();
  script += "installBridge(" + settings.dump() + ", utf8Length);\n})();\n";
  return script;
}

enum class Pages { own_top_level, every_frame };

void add_script(WebKitUserContentManager* content, const std::string& source, Pages pages) {
  const bool own = pages == Pages::own_top_level;
  glib::handle<WebKitUserScript, webkit_user_script_unref> script(webkit_user_script_new(
      source.c_str(),
      own ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, own ? own_pages : nullptr, nullptr));
  webkit_user_content_manager_add_script(content, script.get());
}

bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

/// A string member of the message, read within the argument limits; none when it is missing,
/// not a string, or too long.
std::optional<std::string> string_member(JSCValue* message, const char* name) {
  glib::object_ptr<JSCValue> member(jsc_value_object_get_property(message, name));
  if (!jsc_value_is_string(member.get())) return std::nullopt;
  auto text = bounded_json(member.get());
  if (!text || !text->is_string()) return std::nullopt;
  return std::move(text->get_ref<std::string&>());
}

/// The argument record as the commands read it. Bytes come as their own member (the channel
/// turns a typed array into a plain object), as a list of numbers from 0 to 255.
std::expected<nlohmann::json, std::string> arguments_of(JSCValue* message) {
  glib::object_ptr<JSCValue> bytes(jsc_value_object_get_property(message, "bytes"));
  if (!jsc_value_is_undefined(bytes.get())) {
    const auto list = bounded_json(bytes.get());
    if (!list) return std::unexpected(list.error());
    std::vector<std::uint8_t> payload;
    for (const auto& byte : list->is_array() ? *list : nlohmann::json::array({-1})) {
      if (!byte.is_number_unsigned() || byte.get<unsigned>() > 255) {
        return std::unexpected("the bytes of the call are not bytes");
      }
      payload.push_back(byte.get<std::uint8_t>());
    }
    return nlohmann::json::binary(std::move(payload));
  }
  glib::object_ptr<JSCValue> args(jsc_value_object_get_property(message, "args"));
  if (jsc_value_is_undefined(args.get())) return nlohmann::json::object();
  return bounded_json(args.get());
}

using ReplyPtr = glib::handle<WebKitScriptMessageReply, webkit_script_message_reply_unref>;

/// The page's reply, held until the answer arrives, from whatever thread, and always let go of
/// on the main thread.
struct PendingReply {
  ReplyPtr reply;
  glib::object_ptr<JSCContext> js;
  PendingReply(WebKitScriptMessageReply* r, JSCContext* context)
      : reply(webkit_script_message_reply_ref(r)), js(JSC_CONTEXT(g_object_ref(context))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    on_main_thread([reply = reply.release(), js = js.release()] {
      ReplyPtr released_reply(reply);
      glib::object_ptr<JSCContext> released_js(js);
    });
  }
};

Responder reply_responder(WebKitScriptMessageReply* reply, JSCContext* js) {
  auto pending = std::make_shared<PendingReply>(reply, js);
  return Responder([pending](bool ok, const nlohmann::json& payload) {
    on_main_thread([pending, text = encode_answer(ok, payload)] {
      glib::object_ptr<JSCValue> value(jsc_value_new_from_json(pending->js.get(), text.c_str()));
      webkit_script_message_reply_return_value(pending->reply.get(), value.get());
    });
  });
}

}  // namespace

std::string random_token() {
  std::uint8_t bytes[16];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) fatal("no randomness for the bridge's token");
    filled += static_cast<std::size_t>(got);
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string token;
  for (const std::uint8_t byte : bytes) {
    token += hex[byte >> 4];
    token += hex[byte & 0x0F];
  }
  return token;
}

glib::object_ptr<WebKitUserContentManager> content_manager(
    const std::string& token, const std::vector<std::string>& page_scripts,
    MessageHandler on_message, gpointer data) {
  glib::object_ptr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  // The token-bearing bridge comes first: where it runs, the token-less one finds a bridge.
  add_script(content.get(), bridge_script(token), Pages::own_top_level);
  add_script(content.get(), bridge_script(nullptr), Pages::every_frame);
  for (const auto& script : page_scripts) add_script(content.get(), script, Pages::own_top_level);
  webkit_user_content_manager_register_script_message_handler_with_reply(content.get(),
                                                                         handler_name, nullptr);
  g_signal_connect(content.get(), "script-message-with-reply-received::norvane",
                   G_CALLBACK(on_message), data);
  return content;
}

std::optional<Invocation> call_of(JSCValue* message, WebKitScriptMessageReply* reply,
                                  std::string_view token, std::string_view page_uri) {
  Responder responder = reply_responder(reply, jsc_value_get_context(message));
  const auto command =
      jsc_value_is_object(message) ? string_member(message, "command") : std::nullopt;
  if (!command) {
    responder.reject("invalid command call");
    return std::nullopt;
  }
  Invocation call;
  call.command = *command;
  const auto sent_token = string_member(message, "token");
  if (sent_token && same_text(*sent_token, token)) call.origin = page_uri;
  // The bridge reads the arguments during this delivery, while the message is alive.
  call.read_arguments = [message] { return arguments_of(message); };
  call.responder = std::move(responder);
  return call;
}

}  // namespace norvane::framework::page_bridge
