/*
 * Tests the event plugin through the harness: windows register listeners with `listen`, `emit` and
 * `emit_to` turn into dispatch scripts recorded on the fake windows, `unlisten` removes listeners,
 * and bad names or targets are refused. `delivered` pulls the JSON argument back out of a recorded
 * script, so tests compare structured messages instead of script text. `PageContext` runs the
 * plugin's page script in a JavaScriptCore context whose bridge calls the plugin directly. A
 * recorded delivery script can then be replayed there to check that page handlers really run.
 */
#include "framework/plugins/event_plugin.hpp"

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include "framework/backends/glib_ptr.hpp"
#include "plugin_harness.hpp"

using namespace norvane;
using namespace norvane::testing;
using nlohmann::json;

namespace {

namespace glib = norvane::framework::glib;

/// The message a delivery script hands to the page-side dispatcher.
json delivered(const std::string& script) {
  // Takes the text between the first `dispatch(` and the last `)`. For
  // `window.__NORVANE_EVENTS__.dispatch({"a":1})` that is `{"a":1}`. If either marker is missing,
  // the result is a JSON null.
  const std::string call = "window.__NORVANE_EVENTS__.dispatch(";
  const auto start = script.find(call);
  // Searching from the end means a `)` inside the payload text cannot cut the argument short.
  const auto end = script.rfind(')');
  if (start == std::string::npos || end == std::string::npos) return nullptr;
  return json::parse(script.substr(start + call.size(), end - start - call.size()));
}

// Members initialise in declaration order: the host, then both windows, then the plugin. The
// plugin therefore starts against a host that already holds `main` and `second`.
class EventPluginTest : public ::testing::Test {
 protected:
  FakeHost host;
  FakeWindow& main = host.add_window("main");
  FakeWindow& second = host.add_window("second");
  std::unique_ptr<framework::Plugin> plugin = initialised(framework::make_event_plugin(), host);

  // Registers from `window` and returns the payload, which the tests use as the listener id for
  // `unlisten` and for the `ids` of a dispatch.
  json listen(const std::string& event, const std::string& window) {
    const Answer answer = call(*plugin, "listen", {{"event", event}}, window);
    EXPECT_TRUE(answer.ok) << answer.payload;
    return answer.payload;
  }
};

}  // namespace

TEST_F(EventPluginTest, DeliversEmittedEventsToTheWindowsThatListen) {
  // Both windows listen to the same event, and `main` also listens to an event that is never
  // emitted here.
  const json main_id = listen("stock:changed", "main");
  const json second_id = listen("stock:changed", "second");
  listen("sale/done", "main");

  const json payload = {{"item", "Sugar 1kg ✓"}, {"count", 3}};
  // One emit yields one script per listening window, and each script lists only that window's own
  // listener ids.
  EXPECT_TRUE(call(*plugin, "emit", {{"event", "stock:changed"}, {"payload", payload}}).ok);
  ASSERT_EQ(main.scripts_.size(), 1u);
  ASSERT_EQ(second.scripts_.size(), 1u);
  EXPECT_EQ(delivered(main.scripts_[0]),
            json({{"event", "stock:changed"}, {"ids", {main_id}}, {"payload", payload}}));
  EXPECT_EQ(delivered(second.scripts_[0])["ids"], json({second_id}));
  EXPECT_EQ(main.scripts_[0].find("✓"), std::string::npos);  // escaped, plain ASCII script

  // `emit_to` reaches only the named window even though `main` listens too. With no `payload`
  // argument, the delivered payload is null.
  EXPECT_TRUE(call(*plugin, "emit_to", {{"target", "second"}, {"event", "stock:changed"}}).ok);
  EXPECT_EQ(main.scripts_.size(), 1u);
  ASSERT_EQ(second.scripts_.size(), 2u);
  EXPECT_EQ(delivered(second.scripts_[1])["payload"], nullptr);

  // Nobody listens: nothing is sent to any page.
  EXPECT_TRUE(call(*plugin, "emit", {{"event", "unheard"}}).ok);
  // A target with no window is accepted without error and sends nothing.
  EXPECT_TRUE(call(*plugin, "emit_to", {{"target", "gone"}, {"event", "stock:changed"}}).ok);
  // 1 script on `main` plus 2 on `second`: the last two emits added none.
  EXPECT_EQ(main.scripts_.size() + second.scripts_.size(), 3u);
}

TEST_F(EventPluginTest, UnlistenRemovesOnlyTheCallersOwnListener) {
  const json id = listen("sync", "main");
  // The call succeeds, yet the listener stays, because an id is only removed for the window that
  // registered it.
  EXPECT_TRUE(call(*plugin, "unlisten", {{"event", "sync"}, {"id", id}}, "second").ok);
  call(*plugin, "emit", {{"event", "sync"}});
  EXPECT_EQ(main.scripts_.size(), 1u);  // still listening

  // Without a window argument the call comes from `main`, the owner. Repeating it is still
  // answered with success.
  EXPECT_TRUE(call(*plugin, "unlisten", {{"event", "sync"}, {"id", id}}).ok);
  EXPECT_TRUE(call(*plugin, "unlisten", {{"event", "sync"}, {"id", id}}).ok);
  call(*plugin, "emit", {{"event", "sync"}});
  EXPECT_EQ(main.scripts_.size(), 1u);
}

TEST_F(EventPluginTest, RefusesBadEventNamesAndTargets) {
  // Each entry pairs a command with arguments whose event name breaks the allowed character set:
  // empty, a space, a quote, or a non-ASCII letter.
  const std::pair<const char*, json> bad[] = {
      {"listen", {{"event", ""}}},
      {"listen", {{"event", "has space"}}},
      {"emit", {{"event", "quote'"}}},
      {"emit_to", {{"target", "main"}, {"event", "é"}}},
  };
  for (const auto& [command, arguments] : bad) {
    EXPECT_EQ(call(*plugin, command, arguments).payload,
              "invalid args `event` for command `" + std::string(command) +
                  "`: event names may only hold letters, digits, `-`, `/`, `:` and `_`")
        << arguments;
  }
  // `emit_to` with no `target` fails on the target before any delivery.
  EXPECT_EQ(call(*plugin, "emit_to", {{"event", "x"}}).payload,
            "invalid args `target` for command `emit_to`: expected a string");
  // A string id is refused even when its text is a number; ids must be JSON integers in the
  // unsigned 32-bit range.
  EXPECT_EQ(call(*plugin, "unlisten", {{"event", "x"}, {"id", "1"}}).payload,
            "invalid args `id` for command `unlisten`: expected an id (an integer from 0 to "
            "4294967295)");
  // None of the refused calls reached a page.
  EXPECT_TRUE(main.scripts_.empty());
}

namespace {

/// Runs the plugin's page script in a JavaScript context whose bridge calls the plugin
/// directly, as the window `main` would.
class PageContext {
 public:
  // `nativeInvoke` takes two strings and returns one, and it carries `this` as user data. The
  // object must therefore stay at one address while the context can call it.
  explicit PageContext(framework::Plugin& plugin) : plugin_(plugin), js_(jsc_context_new()) {
    glib::object_ptr<JSCValue> invoke(
        jsc_value_new_function(js_.get(), "nativeInvoke", G_CALLBACK(&native_invoke), this, nullptr,
                               G_TYPE_STRING, 2, G_TYPE_STRING, G_TYPE_STRING));
    jsc_context_set_value(js_.get(), "nativeInvoke", invoke.get());
    // The bridge serialises the arguments (an absent argument becomes `{}`), calls `nativeInvoke`
    // synchronously, and turns `{ok, payload}` into a resolved or rejected promise.
    run(R"JS(
      globalThis.window = globalThis;
      window.__NORVANE_BRIDGE__ = {
        invoke: (command, args) => {
          const answer = JSON.parse(nativeInvoke(command, JSON.stringify(args ?? {})));
          return answer.ok ? Promise.resolve(answer.payload) : Promise.reject(new Error(answer.payload));
        },
      };
    )JS");
    // Evaluated after the bridge and `window` exist, so the page script finds them when it runs.
    run(plugin.page_script());
  }

  /// Evaluates `script`; promise callbacks have run when it returns.
  std::string run(const std::string& script) {
    glib::object_ptr<JSCValue> value(
        jsc_context_evaluate(js_.get(), script.c_str(), static_cast<gssize>(script.size())));
    // A thrown script error becomes a non-fatal test failure that shows the script. Clearing it
    // keeps it from being reported again on the next `run`.
    if (JSCException* error = jsc_context_get_exception(js_.get())) {
      ADD_FAILURE() << jsc_exception_get_message(error) << " in: " << script;
      jsc_context_clear_exception(js_.get());
    }
    const glib::string_ptr text(jsc_value_to_string(value.get()));
    // A null string from the conversion becomes an empty string.
    return text ? text.get() : "";
  }

 private:
  static char* native_invoke(const char* command, const char* arguments, gpointer self_ptr) {
    auto* self = static_cast<PageContext*>(self_ptr);
    std::string_view name = command;
    // Drops everything up to the first `|`, so `plugin:event|listen` becomes `listen`. With no
    // `|`, `find` gives npos, npos + 1 wraps to 0, and the name is kept whole.
    name.remove_prefix(name.find('|') + 1);
    const Answer answer = call(self->plugin_, std::string(name), json::parse(arguments));
    // The page receives the harness's outcome as `{"ok": ..., "payload": ...}` text, in a newly
    // allocated copy made with `g_strdup`.
    return g_strdup(json({{"ok", answer.ok}, {"payload", answer.payload}}).dump().c_str());
  }

  framework::Plugin& plugin_;
  glib::object_ptr<JSCContext> js_;
};

}  // namespace

TEST_F(EventPluginTest, PageHandlersReceiveEventsThroughTheDispatcher) {
  PageContext page(*plugin);
  // The first handler throws, the second records payloads and keeps the stop function its `listen`
  // promise resolves to, and the third listens to a different event.
  page.run(R"JS(
    var received = [];
    var stops = [];
    const events = window.__NORVANE_EVENTS__;
    events.listen('stock:changed', () => { throw new Error('a broken handler'); });
    events.listen('stock:changed', (e) => received.push(e.payload)).then((stop) => stops.push(stop));
    events.listen('other', (e) => received.push('wrong: ' + e.event));
  )JS");

  // The text mixes a U+2028 line separator, a closing script tag, double quotes and a non-ASCII
  // mark. All of them must reach the handler unchanged through the generated script.
  const json payload = {{"text", "line\u2028break </script> \"quoted\" ✓"}};
  call(*plugin, "emit", {{"event", "stock:changed"}, {"payload", payload}});
  ASSERT_EQ(main.scripts_.size(), 1u);
  page.run(main.scripts_[0]);
  // Exactly one payload arrives: the throwing handler does not stop the next handler, and the
  // `other` handler is not called.
  EXPECT_EQ(json::parse(page.run("JSON.stringify(received)")), json::array({payload}));

  // Calling the stored stop function unlistens that handler through the bridge.
  page.run("stops[0]()");
  call(*plugin, "emit", {{"event", "stock:changed"}, {"payload", 2}});
  // Replays whatever scripts the second emit produced; the loop also copes with none.
  for (size_t i = 1; i < main.scripts_.size(); ++i) page.run(main.scripts_[i]);
  EXPECT_EQ(page.run("received.length"), "1");
  // The dispatcher object is still usable after a handler threw and another was removed.
  EXPECT_EQ(page.run("typeof window.__NORVANE_EVENTS__.listen"), "function");
}
