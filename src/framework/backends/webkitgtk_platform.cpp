// WebKitGTK 4.1 backend: GTK windows, one shared web context with persistent storage, the
// application's scheme and the script-message bridge.

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <sys/random.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <optional>
#include <vector>

#include "framework/answer_envelope.hpp"
#include "framework/argument_limits.hpp"
#include "framework/asset_protocol.hpp"
#include "framework/backends/glib_main_thread.hpp"
#include "framework/backends/glib_ptr.hpp"
#include "framework/backends/jsc_json.hpp"
#include "framework/backends/render_node.hpp"
#include "framework/backends/webkitgtk_downloads.hpp"
#include "framework/backends/webkitgtk_printing.hpp"
#include "framework/engine_environment.hpp"
#include "framework/fatal.hpp"
#include "framework/platform.hpp"
#include "framework/scheme.hpp"

namespace norvane::framework {
namespace {

constexpr const char* bridge_handler_name = "norvane";

// The page's side of the command bridge. A call travels as {command, args, token} (bytes as
// {command, bytes, token}) and comes back as {ok, value} or {ok, error}. Only the application's own
// top-level pages get the window's token; every other frame gets a bridge whose calls the authority
// refuses, so that content of another origin never passes for the page, whether it uses the bridge
// or posts to the handler.
// The channel drops a call it cannot copy without a word (the page's promise would never settle),
// and the host refuses arguments past its limits. So the bridge reads the arguments once, as the
// host will read them as JSON, into a copy that is posted in their place: a getter or a Proxy is
// asked once, and what travels is what was checked. It refuses, before anything is posted, a value
// the channel cannot carry, one past the host's limits, and an object met a second time (shared
// or cyclic structure: the channel would copy it out into every place it appears). The walk is
// linear in the arguments' size and stops at the first problem.
constexpr std::string_view bridge_script_template = R"JS(
(() => {
  const handler = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.norvane;
  if (!handler || Object.prototype.hasOwnProperty.call(window, '__NORVANE_BRIDGE__')) return;
  const token = @TOKEN@;
  const maxBytes = @MAX_BYTES@, maxDepth = @MAX_DEPTH@;
  const tooLarge = @TOO_LARGE@, tooDeep = @TOO_DEEP@;
  const post = handler.postMessage.bind(handler);
  // Taken before any script of the page runs, which may replace them.
  const call = Function.prototype.call.bind(Function.prototype.call);
  const { has: mapHas, forEach: mapForEach } = Map.prototype;
  const { has: setHas, forEach: setForEach } = Set.prototype;
  const tagOf = Object.prototype.toString, keysOf = Object.keys, clone = structuredClone;
  const isBytes = (value) => ArrayBuffer.isView(value) || value instanceof ArrayBuffer;
  const isA = (has, value) => { try { call(has, value, undefined); return true; } catch { return false; } };
  @UTF8_LENGTH@
  // Bytes travel as a list of numbers.
  const byteListLength = (value) => {
    const view = ArrayBuffer.isView(value)
        ? new Uint8Array(value.buffer, value.byteOffset, value.byteLength) : new Uint8Array(value);
    let bytes = 2 + Math.max(0, view.length - 1);
    for (const byte of view) bytes += byte < 10 ? 1 : byte < 100 ? 2 : 3;
    return bytes;
  };
  class Problem {
    constructor(found, name, limit) { this.found = found; this.name = name; this.limit = limit; }
  }
  // {copy} of the record, or {problem}: {found} for a value that cannot be sent (with `name`, the
  // member of the record that holds it), {limit} past a limit. Maps and Sets reach the host as
  // the empty records JSON makes of them, but what they hold must be sendable and counts.
  const copyForHost = (record) => {
    const seen = new Set(), open = new Set();
    let bytes = 0;
    const spend = (count) => {
      bytes += count;
      if (bytes > maxBytes) throw new Problem(undefined, undefined, tooLarge);
    };
    const visit = (value, depth, name) => {
      switch (typeof value) {
        case 'function': case 'symbol': case 'bigint': throw new Problem(typeof value, name);
        case 'string':
          // UTF-8 takes at least a byte for each UTF-16 unit: a long string is refused uncounted.
          if (bytes + value.length + 2 > maxBytes) throw new Problem(undefined, undefined, tooLarge);
          if (!value.isWellFormed()) throw new Problem('string with a lone surrogate', name);
          spend(utf8Length(value) + 2);
          return value;
        case 'number': spend(Number.isFinite(value) ? String(value).length : 4); return value;
        case 'boolean': spend(value ? 4 : 5); return value;
        case 'object': break;
        default: spend(4); return value;
      }
      if (value === null) { spend(4); return value; }
      if (isBytes(value)) { spend(byteListLength(value)); return value; }
      if (open.has(value)) throw new Problem('object that holds itself', name);
      if (seen.has(value)) throw new Problem('object that appears twice', name);
      if (depth > maxDepth) throw new Problem(undefined, undefined, tooDeep);
      seen.add(value);
      open.add(value);
      const memberName = (key) => (depth === 1 ? key : name);
      // A getter or a Proxy's trap that throws, or a revoked Proxy.
      const unreadable = (error, key) => {
        if (error instanceof Problem) throw error;
        throw new Problem(`value that cannot be read (${error})`, memberName(key));
      };
      const inner = (key, read) => {
        try {
          return visit(read(), depth + 1, memberName(key));
        } catch (error) {
          return unreadable(error, key);
        }
      };
      let copy;
      try {
        if (Array.isArray(value)) {
          const length = value.length;
          spend(2 + Math.max(0, length - 1));
          copy = [];
          for (let index = 0; index < length; index++) {
            copy.push(inner(String(index), () => value[index]));
          }
        } else if (isA(mapHas, value) || isA(setHas, value)) {
          const map = isA(mapHas, value);
          spend(2);
          let first = true;
          call(map ? mapForEach : setForEach, value, (member, key) => {
            spend(first ? 0 : 1);
            first = false;
            if (map) {
              spend(3);
              inner(undefined, () => key);
            }
            inner(undefined, () => member);
          });
          copy = {};
        } else {
          // The kinds the channel copies are read as JSON reads them; any other (a DOM node, a
          // Promise, a Weak collection, the window) the channel would drop.
          const tag = call(tagOf, value).slice(8, -1);
          if (tag !== 'Object' && tag !== 'Arguments') {
            try { clone(value); } catch { throw new Problem(tag, name); }
          }
          spend(2);
          copy = {};
          let first = true;
          for (const key of keysOf(value)) {
            spend((first ? 0 : 1) + utf8Length(key) + 3);
            first = false;
            const member = inner(key, () => value[key]);
            if (member !== undefined) copy[key] = member;
          }
        }
      } catch (error) {
        unreadable(error, undefined);
      }
      open.delete(value);
      return copy;
    };
    try {
      return { copy: visit(record, 1, undefined) };
    } catch (error) {
      const unreadable = new Problem(`value that cannot be read (${error})`);
      return { problem: error instanceof Problem ? error : unreadable };
    }
  };
  const argumentError = (command, problem) => {
    if (problem.limit) return `invalid args for command \`${command}\`: ${problem.limit}`;
    if (problem.name === undefined) {
      return `invalid args for command \`${command}\`: invalid type: ${problem.found}, ` +
          'expected an argument record';
    }
    const expected = problem.found.startsWith('string') ? 'a string of Unicode text'
                                                        : 'a value that can be sent to the host';
    return `invalid args \`${problem.name}\` for command \`${command}\`: invalid type: ` +
        `${problem.found}, expected ${expected}`;
  };
  const failure = (error) => new Error(error && error.message ? error.message : String(error));
  const invoke = (command, args) => new Promise((resolve, reject) => {
    const name = String(command);
    const record = args === undefined ? {} : args;
    const { copy, problem } = copyForHost(record);
    if (problem) throw new Error(argumentError(name, problem));
    const message = !isBytes(copy) ? { command: name, args: copy, token } : {
      command: name, token, bytes: Array.from(ArrayBuffer.isView(copy)
          ? new Uint8Array(copy.buffer, copy.byteOffset, copy.byteLength)
          : new Uint8Array(copy)),
    };
    post(message).then((reply) => {
      if (reply && reply.ok === true) resolve(reply.value);
      else reject(new Error(reply && typeof reply.error === 'string' ? reply.error
                                                                     : 'the host sent no answer'));
    }, (error) => reject(failure(error)));
  });
  Object.defineProperty(window, '__NORVANE_BRIDGE__', {
    value: Object.freeze({ invoke }), writable: false, configurable: false,
  });
})();
)JS";

// Where the page scripts with the window's token may run: the application's own pages only.
constexpr const char* own_pages[] = {"norvane://localhost/*", nullptr};

std::string bridge_script(std::string_view token_literal) {
  std::string script(bridge_script_template);
  const auto fill = [&](std::string_view placeholder, const std::string& value) {
    script.replace(script.find(placeholder), placeholder.size(), value);
  };
  fill("@UTF8_LENGTH@", std::string(utf8_length_script));
  fill("@TOKEN@", std::string(token_literal));
  fill("@MAX_BYTES@", std::to_string(max_argument_bytes));
  fill("@MAX_DEPTH@", std::to_string(max_argument_depth));
  fill("@TOO_LARGE@", nlohmann::json(arguments_too_large()).dump());
  fill("@TOO_DEEP@", nlohmann::json(arguments_too_deep()).dump());
  return script;
}

// 128 random bits, in hex: what the page's own bridge proves itself with.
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

/// The page's reply, held until the answer arrives, from whatever thread, and always let go of
/// on the main thread.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* js;
  PendingReply(WebKitScriptMessageReply* r, JSCContext* context)
      : reply(webkit_script_message_reply_ref(r)), js(JSC_CONTEXT(g_object_ref(context))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    on_main_thread([reply = reply, js = js] {
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    });
  }
};

Responder reply_responder(WebKitScriptMessageReply* reply, JSCContext* js) {
  auto pending = std::make_shared<PendingReply>(reply, js);
  return Responder([pending](bool ok, const nlohmann::json& payload) {
    on_main_thread([pending, text = encode_answer(ok, payload)] {
      glib::object_ptr<JSCValue> value(jsc_value_new_from_json(pending->js, text.c_str()));
      webkit_script_message_reply_return_value(pending->reply, value.get());
    });
  });
}

#ifdef NORVANE_AUTOMATION
/// Test builds only: the command-line argument `name` (the argument whole, or its value after
/// `name=` when `name` ends in "="), as the WebDriver session passes them.
std::optional<std::string> test_argument(std::string_view name) {
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  std::string arg;
  while (std::getline(cmdline, arg, '\0')) {
    if (name.ends_with('=') ? arg.starts_with(name) : arg == name) return arg.substr(name.size());
  }
  return std::nullopt;
}

// The WebDriver session starts the executable with --automation.
bool started_for_automation() { return test_argument("--automation").has_value(); }
#endif

class WebKitWindow;

struct SharedWebContext {
  glib::object_ptr<WebKitWebContext> context;
  const AssetProvider* assets = nullptr;
  bool automation = false;
  WebKitWebView* automation_view = nullptr;
};

void answer_scheme_request(WebKitURISchemeRequest* request, gpointer user_data) {
  const auto* shared = static_cast<SharedWebContext*>(user_data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  AssetResponse answer = serve_asset(*shared->assets, path ? path : "/", application_origin);

  // The stream takes the decompressed bytes over as they are: no copy of the main script.
  const gsize size = answer.body.size();
  auto* body = new std::vector<std::uint8_t>(std::move(answer.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), size,
      [](gpointer owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, body);
  glib::object_ptr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);  // the stream holds it now
  glib::object_ptr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

std::string data_directory(const std::string& identifier, const char* base) {
  return std::string(base) + "/" + identifier;
}

// A machine with no locale set (C or POSIX, as in many containers and kiosk images) would give
// the page ICU's POSIX locale, which writes amounts without digit grouping ("19500"); such a
// machine gets American English instead. Any real locale is left to WebKit.
void prefer_a_real_language(WebKitWebContext* context) {
  const char* const* names = g_get_language_names();
  const std::string_view first = names[0] != nullptr ? names[0] : "C";
  if (first != "C" && first != "POSIX" && !first.starts_with("C.")) return;
  const char* const languages[] = {"en-US", nullptr};
  webkit_web_context_set_preferred_languages(context, languages);
}

class WebKitWindow final : public Window {
 public:
  WebKitWindow(const WindowSettings& settings, const WebViewSetup& setup, SharedWebContext& shared)
      : label_(settings.label),
        token_(random_token()),
        on_command_(setup.on_command),
        on_closed_(setup.on_closed) {
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window_, settings.title.c_str());
    gtk_window_set_default_size(window_, static_cast<int>(settings.width),
                                static_cast<int>(settings.height));
    gtk_window_set_resizable(window_, settings.resizable);
    gtk_window_set_decorated(window_, settings.decorations);
    gtk_window_set_deletable(window_, settings.closable);
    gtk_window_set_keep_above(window_, settings.always_on_top);
    gtk_window_set_keep_below(window_, settings.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(window_, settings.skip_taskbar);
    gtk_window_set_accept_focus(window_, settings.focusable);
    gtk_window_set_position(window_, settings.center ? GTK_WIN_POS_CENTER : GTK_WIN_POS_NONE);
    if (settings.x && settings.y) {
      gtk_window_move(window_, static_cast<int>(*settings.x), static_cast<int>(*settings.y));
    }
    if (settings.min_width || settings.min_height || settings.max_width || settings.max_height) {
      GdkGeometry geometry{};
      int hints = 0;
      if (settings.min_width || settings.min_height) {
        geometry.min_width = static_cast<int>(settings.min_width.value_or(0));
        geometry.min_height = static_cast<int>(settings.min_height.value_or(0));
        hints |= GDK_HINT_MIN_SIZE;
      }
      if (settings.max_width || settings.max_height) {
        geometry.max_width = static_cast<int>(settings.max_width.value_or(G_MAXSHORT));
        geometry.max_height = static_cast<int>(settings.max_height.value_or(G_MAXSHORT));
        hints |= GDK_HINT_MAX_SIZE;
      }
      gtk_window_set_geometry_hints(window_, nullptr, &geometry,
                                    static_cast<GdkWindowHints>(hints));
    }
    if (setup.icon && setup.icon->width && setup.icon->height) {
      // The pixels stay in read-only data; the pixbuf only refers to them.
      glib::object_ptr<GdkPixbuf> icon(gdk_pixbuf_new_from_data(
          setup.icon->rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(setup.icon->width),
          static_cast<int>(setup.icon->height), static_cast<int>(setup.icon->width * 4), nullptr,
          nullptr));
      gtk_window_set_icon(window_, icon.get());
    }

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // The token-bearing bridge comes first: where it runs, the token-less one finds a bridge.
    add_script(content, bridge_script(nlohmann::json(token_).dump()), Pages::own_top_level);
    add_script(content, bridge_script("null"), Pages::every_frame);
    for (const auto& script : setup.page_scripts) add_script(content, script, Pages::own_top_level);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        content, bridge_handler_name, nullptr);
    g_signal_connect(content, "script-message-with-reply-received::norvane",
                     G_CALLBACK(&WebKitWindow::on_script_message), this);

    view_ = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", shared.context.get(), "user-content-manager", content,
        "is-controlled-by-automation", shared.automation, nullptr));
    g_object_unref(content);  // the view holds it now
    if (shared.automation) shared.automation_view = view_;
    downloads::keep_files_out_of_the_view(view_);
    printing::print_on_receipt_roll(view_);

    WebKitSettings* web_settings = webkit_web_view_get_settings(view_);
    leave_out_unused_engine_parts(web_settings);
    webkit_settings_set_enable_javascript(web_settings, !settings.javascript_disabled);
    webkit_settings_set_enable_developer_extras(web_settings, settings.devtools.value_or(false));
    if (settings.user_agent)
      webkit_settings_set_user_agent(web_settings, settings.user_agent->c_str());

    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(&WebKitWindow::on_destroy), this);
    g_signal_connect(view_, "close", G_CALLBACK(&WebKitWindow::on_view_close), this);

    const std::string url = settings.url.find("://") == std::string::npos
                                ? std::string(application_start_prefix) + settings.url
                                : settings.url;
    webkit_web_view_load_uri(view_, url.c_str());

    if (settings.maximized) gtk_window_maximize(window_);
    if (settings.fullscreen) gtk_window_fullscreen(window_);
    if (settings.visible) {
      gtk_widget_show_all(GTK_WIDGET(window_));
      if (settings.focus) gtk_window_present(window_);
    }
  }

  ~WebKitWindow() override {
    if (window_) {
      g_signal_handlers_disconnect_by_data(window_, this);
      gtk_widget_destroy(GTK_WIDGET(window_));
    }
  }

  std::string label() const override { return label_; }
  std::string title() const override {
    const char* title = gtk_window_get_title(window_);
    return title ? title : "";
  }
  std::string page_uri() const override {
    const char* uri = webkit_web_view_get_uri(view_);
    return uri ? uri : "";
  }
  double scale_factor() const override { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }
  PhysicalPosition inner_position() const override {
    PhysicalPosition position = outer_position();
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(view_));
    if (gdk) gdk_window_get_origin(gdk, &position.x, &position.y);
    return scaled(position);
  }
  PhysicalPosition outer_position() const override {
    PhysicalPosition position;
    gtk_window_get_position(window_, &position.x, &position.y);
    return scaled(position);
  }
  PhysicalSize inner_size() const override {
    GtkAllocation allocation;
    gtk_widget_get_allocation(GTK_WIDGET(view_), &allocation);
    return scaled(PhysicalSize{allocation.width, allocation.height});
  }
  PhysicalSize outer_size() const override {
    PhysicalSize size;
    gtk_window_get_size(window_, &size.width, &size.height);
    return scaled(size);
  }
  bool is_fullscreen() const override { return has_state(GDK_WINDOW_STATE_FULLSCREEN); }
  bool is_minimized() const override { return has_state(GDK_WINDOW_STATE_ICONIFIED); }
  bool is_maximized() const override { return gtk_window_is_maximized(window_); }
  bool is_focused() const override { return gtk_window_is_active(window_); }
  bool is_decorated() const override { return gtk_window_get_decorated(window_); }
  bool is_resizable() const override { return gtk_window_get_resizable(window_); }
  bool is_maximizable() const override { return gtk_window_get_resizable(window_); }
  bool is_minimizable() const override { return true; }
  bool is_closable() const override { return gtk_window_get_deletable(window_); }
  bool is_visible() const override { return gtk_widget_get_visible(GTK_WIDGET(window_)); }
  bool is_enabled() const override { return gtk_widget_get_sensitive(GTK_WIDGET(window_)); }
  bool is_always_on_top() const override { return has_state(GDK_WINDOW_STATE_ABOVE); }
  std::optional<std::string> theme() const override {
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return std::string(dark ? "dark" : "light");
  }
  std::optional<Monitor> current_monitor() const override {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    if (!gdk || !display) return std::nullopt;
    return describe(gdk_display_get_monitor_at_window(display, gdk));
  }
  std::optional<Monitor> primary_monitor() const override {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    return display ? describe(gdk_display_get_primary_monitor(display)) : std::nullopt;
  }
  std::vector<Monitor> available_monitors() const override {
    std::vector<Monitor> monitors;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    for (int i = 0; display && i < gdk_display_get_n_monitors(display); ++i) {
      if (auto monitor = describe(gdk_display_get_monitor(display, i)))
        monitors.push_back(*monitor);
    }
    return monitors;
  }
  std::optional<Monitor> monitor_from_point(double x, double y) const override {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    if (!display) return std::nullopt;
    return describe(
        gdk_display_get_monitor_at_point(display, static_cast<int>(x), static_cast<int>(y)));
  }
  PhysicalPosition cursor_position() const override {
    PhysicalPosition position;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (pointer) gdk_device_get_position(pointer, nullptr, &position.x, &position.y);
    return scaled(position);
  }
  void toggle_maximize() override {
    if (gtk_window_is_maximized(window_))
      gtk_window_unmaximize(window_);
    else
      gtk_window_maximize(window_);
  }
  void toggle_devtools() override {
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
    if (webkit_web_inspector_is_attached(inspector) ||
        webkit_web_inspector_get_web_view(inspector)) {
      webkit_web_inspector_close(inspector);
    } else {
      webkit_web_inspector_show(inspector);
    }
  }
  void evaluate_script(const std::string& script) override {
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  enum class Pages { own_top_level, every_frame };

  // The window shows one page that never navigates away, plays no media and draws nothing in 3D:
  // what the engine would keep or start for those only costs memory and start-up time. Drawing
  // without the GPU keeps the GL driver (a software one, where there is no GPU) and its buffers
  // out of the web process; the counter's grid and the charts draw as fast without it.
  static void leave_out_unused_engine_parts(WebKitSettings* web_settings) {
    webkit_settings_set_hardware_acceleration_policy(web_settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_page_cache(web_settings, FALSE);
    webkit_settings_set_enable_webgl(web_settings, FALSE);
    webkit_settings_set_enable_webaudio(web_settings, FALSE);
    webkit_settings_set_enable_media(web_settings, FALSE);
    webkit_settings_set_enable_mediasource(web_settings, FALSE);
    webkit_settings_set_enable_encrypted_media(web_settings, FALSE);
    webkit_settings_set_enable_media_stream(web_settings, FALSE);
    webkit_settings_set_enable_webrtc(web_settings, FALSE);
  }

  static void add_script(WebKitUserContentManager* content, const std::string& source,
                         Pages pages) {
    const bool own = pages == Pages::own_top_level;
    WebKitUserScript* script = webkit_user_script_new(
        source.c_str(),
        own ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, own ? own_pages : nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }

  // Main thread. A call is the page's only when it carries the window's token (only the
  // application's own top-level pages have it) and the view shows one of those pages; any other
  // caller gets no origin, so the authority refuses it whatever it asks for. The arguments are
  // read only once the authority has let the call through.
  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer self_ptr) {
    auto* self = static_cast<WebKitWindow*>(self_ptr);
    Responder responder = reply_responder(reply, jsc_value_get_context(message));
    const auto command =
        jsc_value_is_object(message) ? string_member(message, "command") : std::nullopt;
    if (!command) {
      responder.reject("invalid command call");
      return TRUE;
    }

    Invocation call;
    call.command = *command;
    call.window_label = self->label_;
    const auto token = string_member(message, "token");
    if (token && same_text(*token, self->token_)) call.origin = self->page_uri();
    // The bridge reads the arguments during this delivery, while the message is alive.
    call.read_arguments = [message] { return arguments_of(message); };
    if (!self->on_command_) {
      responder.reject("Command " + call.command + " not found");
      return TRUE;
    }
    call.responder = std::move(responder);
    self->on_command_(std::move(call));
    return TRUE;
  }

  static void on_destroy(GtkWidget*, gpointer self_ptr) {
    auto* self = static_cast<WebKitWindow*>(self_ptr);
    self->window_ = nullptr;
    // The handler deletes this window, the handler itself and the label with it: it runs from
    // copies of its own.
    const auto on_closed = self->on_closed_;
    const std::string label = self->label_;
    if (on_closed) on_closed(label);
  }

  static void on_view_close(WebKitWebView*, gpointer self_ptr) {
    auto* self = static_cast<WebKitWindow*>(self_ptr);
    if (self->window_) gtk_widget_destroy(GTK_WIDGET(self->window_));
  }

  bool has_state(GdkWindowState state) const {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
    return gdk && (gdk_window_get_state(gdk) & state);
  }
  int scale() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }
  PhysicalPosition scaled(PhysicalPosition p) const { return {p.x * scale(), p.y * scale()}; }
  PhysicalSize scaled(PhysicalSize s) const { return {s.width * scale(), s.height * scale()}; }
  static std::optional<Monitor> describe(GdkMonitor* monitor) {
    if (!monitor) return std::nullopt;
    Monitor out;
    if (const char* model = gdk_monitor_get_model(monitor)) out.name = model;
    GdkRectangle geometry, work;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    const int factor = gdk_monitor_get_scale_factor(monitor);
    out.scale_factor = factor;
    out.size = {geometry.width * factor, geometry.height * factor};
    out.position = {geometry.x * factor, geometry.y * factor};
    out.work_area_size = {work.width * factor, work.height * factor};
    out.work_area_position = {work.x * factor, work.y * factor};
    return out;
  }

  std::string label_;
  std::string token_;
  std::function<void(Invocation)> on_command_;
  std::function<void(const std::string&)> on_closed_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

// The page draws without the GPU (leave_out_unused_engine_parts), so the UI process never shows a
// GPU buffer: WebKit's check for the DMA-BUF renderer, which opens an EGL display and loads the GL
// driver (a software one with LLVM where there is no GPU), only delays the window, and GTK's own
// GL probe of the display likewise. Set before GTK and WebKit start, while no other thread runs.
void draw_without_the_gpu() {
  set_engine_variable("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
  set_engine_variable("GDK_GL", "disable");
  // Launching the web process, WebKit looks for the render node to hand it (used only for GPU
  // buffers, which this window never draws into) by opening an EGL display here unless it is
  // named: the GL driver loaded on the main thread while the page waits to start (some 150 ms
  // and 50 MiB with the software driver). Named from the device directory instead; a machine
  // without one gets a path that is no device, so that the web process, like the EGL display
  // would have, finds none.
  set_engine_variable("WEBKIT_WEB_RENDER_DEVICE_FILE", first_render_node().value_or("/dev/null"));
}

class WebKitGtkPlatform final : public Platform {
 public:
  std::expected<void, std::string> create_event_loop(const std::string& identifier) override {
    draw_without_the_gpu();
    if (!gtk_init_check(nullptr, nullptr)) return std::unexpected("cannot open the display");
    g_set_prgname(identifier.c_str());

    // Local storage holds the offline queues: it must live in a persistent directory.
    const std::string data = data_directory(identifier, g_get_user_data_dir());
    const std::string cache = data_directory(identifier, g_get_user_cache_dir());
    glib::object_ptr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
    shared_.context.reset(webkit_web_context_new_with_website_data_manager(manager.get()));
    // One page, served from memory, that never goes back: no back-forward cache, no disk cache,
    // and the smallest memory cache.
    webkit_web_context_set_cache_model(shared_.context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    prefer_a_real_language(shared_.context.get());

    const std::string scheme(application_scheme);
    WebKitSecurityManager* security =
        webkit_web_context_get_security_manager(shared_.context.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    webkit_web_context_register_uri_scheme(shared_.context.get(), scheme.c_str(),
                                           &answer_scheme_request, &shared_, nullptr);
    downloads::handle_downloads(shared_.context.get());
#ifdef NORVANE_AUTOMATION
    if (started_for_automation()) enable_automation();
#endif
    return {};
  }

  std::expected<std::unique_ptr<Window>, std::string> create_window(
      const WindowSettings& settings, const WebViewSetup& setup) override {
    shared_.assets = setup.assets;
    return std::make_unique<WebKitWindow>(settings, setup, shared_);
  }

  void run(std::function<void()> on_ready) override {
    on_ready_ = std::move(on_ready);
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE,
        [](gpointer self) -> gboolean {
          static_cast<WebKitGtkPlatform*>(self)->on_ready_();
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
    gtk_main();
  }

  void quit() override { gtk_main_quit(); }

 private:
#ifdef NORVANE_AUTOMATION
  void enable_automation() {
    shared_.automation = true;
    webkit_web_context_set_automation_allowed(shared_.context.get(), TRUE);
    g_signal_connect(
        shared_.context.get(), "automation-started",
        G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
          WebKitApplicationInfo* info = webkit_application_info_new();
          webkit_application_info_set_name(info, "Norvane");
          webkit_automation_session_set_application_info(session, info);
          webkit_application_info_unref(info);
          g_signal_connect(session, "create-web-view",
                           G_CALLBACK(+[](WebKitAutomationSession*, gpointer d) {
                             return static_cast<SharedWebContext*>(d)->automation_view;
                           }),
                           data);
        }),
        &shared_);
    // Under automation the page's own prints return at once: a test started with
    // --print-to=<file> has the window print its page there, as the page's print would, on
    // SIGUSR1. Nothing of it reaches the page.
    if (auto target = test_argument("--print-to=")) {
      print_target_ = std::move(*target);
      g_unix_signal_add(
          SIGUSR1,
          +[](gpointer self_ptr) -> gboolean {
            auto* self = static_cast<WebKitGtkPlatform*>(self_ptr);
            if (self->shared_.automation_view) {
              printing::print_to_pdf(self->shared_.automation_view, self->print_target_);
            }
            return G_SOURCE_CONTINUE;
          },
          this);
    }
  }
  std::string print_target_;
#endif

  SharedWebContext shared_;
  std::function<void()> on_ready_;
};

}  // namespace

std::unique_ptr<Platform> make_platform() { return std::make_unique<WebKitGtkPlatform>(); }

}  // namespace norvane::framework
