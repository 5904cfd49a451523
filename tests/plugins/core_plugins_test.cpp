/*
 * Runs the core plugins behind the real CommandBridge and the generated command authority, so each
 * dispatched command passes the ACL check before reaching a plugin. CoreHarness owns a fake host
 * with one window labelled main, every core plugin initialised against it, and a bridge over them.
 * Its dispatch builds an invocation from the application's own origin and records what the
 * responder sends. The channel test then drives the channel plugin alone to check that buffered
 * answers are kept per window and taken once.
 */
#include "framework/core_plugins.hpp"

#include <gtest/gtest.h>

#include <set>

#include "framework/bridge.hpp"
#include "framework/plugins/channel_plugin.hpp"
#include "plugin_harness.hpp"

using namespace norvane;
using namespace norvane::testing;
using nlohmann::json;

namespace {

/// The core plugins behind the real bridge and the generated command authority.
struct CoreHarness {
  FakeHost host;
  FakeWindow& main = host.add_window("main");
  std::vector<std::unique_ptr<framework::Plugin>> plugins = framework::make_core_plugins();
  framework::CommandAuthority authority = make_command_authority();
  // Members are built in declaration order, so plugins and authority already exist when bridge is
  // made from them; moving bridge above either would hand it unbuilt objects.
  framework::CommandBridge bridge{authority, raw(), nullptr};

  CoreHarness() {
    // A plugin that fails to initialise fails the test, but the harness still goes on building.
    for (auto& plugin : plugins) EXPECT_TRUE(plugin->initialize(host, nullptr)) << plugin->name();
  }

  // The pointers are borrowed from plugins, which keeps ownership, so the bridge must not outlive
  // the harness.
  std::vector<framework::Plugin*> raw() const {
    std::vector<framework::Plugin*> out;
    for (const auto& plugin : plugins) out.push_back(plugin.get());
    return out;
  }

  Answer dispatch(const std::string& command, json arguments = json::object(),
                  const std::string& window = "main") const {
    // The responder reaches the Answer through a shared pointer, so the Answer stays valid
    // whichever copy of the responder the bridge keeps. It is read right after dispatch returns,
    // so only answers given by then are seen.
    auto answer = std::make_shared<Answer>();
    framework::Invocation call;
    call.command = command;
    call.arguments = std::move(arguments);
    call.window_label = window;
    call.origin = "norvane://localhost/index.html";
    call.responder = framework::Responder([answer](bool ok, const json& payload) {
      answer->count++;
      answer->ok = ok;
      answer->payload = payload;
    });
    bridge.dispatch(std::move(call));
    return *answer;
  }
};

}  // namespace

TEST(CorePlugins, AreMadeInRegistrationOrder) {
  std::vector<std::string> names;
  for (const auto& plugin : framework::make_core_plugins()) names.push_back(plugin->name());
  // The shell plugin is not among them.
  EXPECT_EQ(names, (std::vector<std::string>{"path", "event", "window", "webview", "app",
                                             "resources", "image", "menu", "__NORVANE_CHANNEL__"}));
}

TEST(CorePlugins, AnswerEveryAllowedCommandOrLeaveItNotFound) {
  CoreHarness h;
  // What no plugin answers here: menus cannot be shown, there is no tray, and reading an image
  // from any path the page names is not granted.
  std::set<std::string> not_found = {"plugin:image|from_path"};
  for (const auto& [name, grants] : h.authority.allowed_commands) {
    if (name.starts_with("plugin:menu|") || name.starts_with("plugin:tray|")) {
      not_found.insert(name);
    }
  }
  // One image command, 22 menu commands and 12 tray commands make 35.
  EXPECT_EQ(not_found.size(), 35u);

  for (const auto& [name, grants] : h.authority.allowed_commands) {
    if (name == "plugin:shell|open") continue;  // the shell plugin is not a core plugin
    const Answer answer = h.dispatch(name);
    // Exactly one reply per call, whether the command is answered, refused or not found.
    EXPECT_EQ(answer.count, 1) << name;
    // "not found" means the ACL let the command through but no plugin took it.
    const bool answered_not_found = answer.payload == "Command " + name + " not found";
    EXPECT_EQ(answered_not_found, not_found.contains(name)) << name << ": " << answer.payload;
  }
}

TEST(CorePlugins, CommandsOutsideTheGrantsStopAtTheAcl) {
  CoreHarness h;
  for (const char* command :
       {"plugin:log|log", "plugin:window|set_size", "plugin:window|close",
        "plugin:window|set_title", "plugin:webview|create_webview_window", "plugin:app|app_hide",
        "plugin:app|default_window_icon", "plugin:shell|execute"}) {
    // The label names the allowed window, so the refusal comes from the command alone.
    const Answer answer = h.dispatch(command, {{"label", "main"}});
    EXPECT_EQ(answer.count, 1) << command;
    EXPECT_EQ(answer.payload, "Command " + std::string(command) + " not allowed by ACL");
  }
  // No toggle reached the window, so refused commands never touched it, and an allowed command
  // still answers after them.
  EXPECT_EQ(h.main.maximize_toggles_, 0);
  EXPECT_EQ(h.dispatch("plugin:window|title").payload, "Norvane");
}

TEST(CorePlugins, ChannelFetchPassesTheAclAndAnswersWhatIsBuffered) {
  CoreHarness h;
  // fetch is granted to every window, so both calls pass the ACL and reach an empty buffer.
  for (const char* window : {"main", "second"}) {
    const Answer answer = h.dispatch("plugin:__NORVANE_CHANNEL__|fetch", {{"id", 7}}, window);
    EXPECT_FALSE(answer.ok) << window;
    EXPECT_EQ(answer.payload, "no answer is waiting under id 7") << window;
  }
  EXPECT_EQ(h.dispatch("plugin:__NORVANE_CHANNEL__|fetch").payload,
            "invalid args `id` for command `fetch`: expected an id (an integer from 0 to "
            "4294967295)");
  EXPECT_EQ(h.dispatch("plugin:__NORVANE_CHANNEL__|other").payload,
            "Command plugin:__NORVANE_CHANNEL__|other not allowed by ACL");

  FakeHost host;
  auto buffer = std::make_shared<framework::ChannelBuffer>();
  auto channel = initialised(framework::make_channel_plugin(buffer), host);
  const json large = json::array({json(std::string(100000, 'x'))});
  // put files the answer under the window label and returns the id the page fetches it by.
  const std::uint32_t id = buffer->put("main", large);
  EXPECT_FALSE(call(*channel, "fetch", {{"id", id}}, "second").ok);  // another window's answer
  // The right window asking from a foreign origin is refused too.
  EXPECT_FALSE(call(*channel, "fetch", {{"id", id}}, "main", "https://example.com/").ok);
  const Answer fetched = call(*channel, "fetch", {{"id", id}});
  EXPECT_TRUE(fetched.ok);
  EXPECT_EQ(fetched.payload, large);
  EXPECT_EQ(call(*channel, "fetch", {{"id", id}}).payload,
            "no answer is waiting under id " + std::to_string(id));  // taken once
}
