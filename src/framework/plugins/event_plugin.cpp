/*
 * Keeps a registry of page event listeners, each under a numeric id and tied to the label of the
 * window that registered it and to one event name. The page script's `listen` calls the `listen`
 * command and files its handler under the id it gets back. `emit` and `emit_to` pick the matching
 * ids per window and run the page's `dispatch` with them through `evaluate_script`. `unlisten`
 * removes an entry only for the window that made it.
 */
#include "framework/plugins/event_plugin.hpp"

#include <algorithm>
#include <map>

#include "framework/plugins/command_table.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

// The page's side: `listen(event, handler)` registers with the plugin and resolves to a
// function that removes the listener again; `dispatch` is what the plugin calls to deliver.
constexpr const char* dispatcher_script = R"JS(
(() => {
  if (window.__NORVANE_EVENTS__) return;
  const handlers = new Map();
  const invoke = (command, args) => window.__NORVANE_BRIDGE__.invoke(command, args);
  const listen = async (event, handler) => {
    if (typeof handler !== 'function') throw new TypeError('an event handler must be a function');
    const id = await invoke('plugin:event|listen', { event });
    handlers.set(id, handler);
    return async () => {
      if (!handlers.delete(id)) return;
      await invoke('plugin:event|unlisten', { event, id });
    };
  };
  const dispatch = (message) => {
    for (const id of message.ids) {
      const handler = handlers.get(id);
      if (!handler) continue;
      try {
        handler({ event: message.event, id, payload: message.payload });
      } catch (error) {
        console.error(error);
      }
    }
  };
  Object.defineProperty(window, '__NORVANE_EVENTS__', {
    value: Object.freeze({ listen, dispatch }), writable: false, configurable: false,
  });
})();
)JS";

// One registration: the window label that called `listen` and the event it asked for; `deliver`
// compares both exactly.
struct Listener {
  std::string window;
  std::string event;
};

class EventPlugin final : public CommandTablePlugin {
 public:
  EventPlugin() {
    add("listen", [this](const CallArgs& args) { return listen(args); });
    add("unlisten", [this](const CallArgs& args) { return unlisten(args); });
    // Goes to every window the host lists, one script call per window, and only windows with a
    // matching listener get one; the page gets null as payload when none was given.
    add("emit", [this](const CallArgs& args) -> CommandResult {
      auto event = event_argument(args);
      if (!event) return std::unexpected(event.error());
      const json payload = payload_argument(args);
      for (const Window* window : host().windows()) deliver(window->label(), *event, payload);
      return nullptr;
    });
    add("emit_to", [this](const CallArgs& args) -> CommandResult {
      auto target = args.string("target");
      if (!target) return std::unexpected(target.error());
      auto event = event_argument(args);
      if (!event) return std::unexpected(event.error());
      // A label with no window, or with no listener for the event, is no error: `deliver` does
      // nothing and the call still resolves.
      deliver(*target, *event, payload_argument(args));
      return nullptr;
    });
  }

  std::string name() const override { return "event"; }
  std::string page_script() const override { return dispatcher_script; }

 private:
  // Passes a missing or non-string `event` through as the error from `args.string`, and rejects a
  // present name that `is_valid_event_name` refuses.
  static std::expected<std::string, std::string> event_argument(const CallArgs& args) {
    auto event = args.string("event");
    if (event && !is_valid_event_name(*event)) {
      return args.invalid("event",
                          "event names may only hold letters, digits, `-`, `/`, `:` and `_`");
    }
    return event;
  }

  static json payload_argument(const CallArgs& args) {
    const json* payload = args.find("payload");
    return payload ? *payload : json(nullptr);
  }

  // Ids start at 1 and grow by one per listen; the id is what the page later sends to `unlisten`
  // and what `dispatch` uses to look up handlers.
  CommandResult listen(const CallArgs& args) {
    auto event = event_argument(args);
    if (!event) return std::unexpected(event.error());
    const std::uint32_t id = next_id_++;
    listeners_.emplace(id, Listener{args.call().window_label, std::move(*event)});
    return id;
  }

  // A window removes only its own listeners; one that is already gone is no error.
  CommandResult unlisten(const CallArgs& args) {
    auto event = event_argument(args);
    if (!event) return std::unexpected(event.error());
    auto id = args.id("id");
    if (!id) return std::unexpected(id.error());
    // An id held by another window, or named with another event, is left alone and the call is
    // still answered with null.
    const auto listener = listeners_.find(*id);
    if (listener != listeners_.end() && listener->second.window == args.call().window_label &&
        listener->second.event == *event) {
      listeners_.erase(listener);
    }
    return nullptr;
  }

  // Because `listeners_` is ordered by id, handlers run in the order they registered: with ids 3
  // and 7 listening, the page receives `ids: [3, 7]`.
  void deliver(const std::string& label, const std::string& event, const json& payload) {
    json ids = json::array();
    for (const auto& [id, listener] : listeners_) {
      if (listener.window == label && listener.event == event) ids.push_back(id);
    }
    // Returning before the window lookup means an event nobody listens to costs no script
    // evaluation.
    if (ids.empty()) return;
    Window* window = host().window(label);
    if (!window) return;
    const json message = {{"event", event}, {"ids", std::move(ids)}, {"payload", payload}};
    // ASCII-only JSON is a valid script literal whatever the payload's characters.
    window->evaluate_script("window.__NORVANE_EVENTS__ && window.__NORVANE_EVENTS__.dispatch(" +
                            message.dump(-1, ' ', true, json::error_handler_t::replace) + ");");
  }

  std::map<std::uint32_t, Listener> listeners_;
  std::uint32_t next_id_ = 1;
};

}  // namespace

// Checked byte by byte without locale functions: "app:ready" passes, while "" and "a b" fail.
bool is_valid_event_name(std::string_view name) {
  // ASCII only, whatever the process's locale.
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '/' || c == ':' || c == '_';
  });
}

std::unique_ptr<Plugin> make_event_plugin() { return std::make_unique<EventPlugin>(); }

}  // namespace norvane::framework
