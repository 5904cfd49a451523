/*
 * Tests the window plugin's queries and its one mutating command against fake windows, then the
 * webview plugin's view of the same windows. The fake windows read their fields live, so values
 * set in the fixture's constructor already hold when a test body calls the plugin. Calls come from
 * `main` unless a test names another window or passes `label`.
 */
#include "framework/plugins/window_plugin.hpp"

#include <gtest/gtest.h>

#include "framework/plugins/webview_plugin.hpp"
#include "plugin_harness.hpp"

using namespace norvane;
using namespace norvane::testing;
using nlohmann::json;

namespace {

class WindowPluginTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so the windows it edits already exist and the plugin has
  // already started.
  WindowPluginTest() {
    main.title_ = "Norvane";
    // Each monitor lists name, size, position, work-area position, work-area size and scale
    // factor, in that order; the expected `current_monitor` answer below follows it.
    main.monitors_ = {
        Monitor{"Built-in", {1920, 1080}, {0, 0}, {0, 32}, {1920, 1048}, 2.0},
        Monitor{std::nullopt, {1280, 1024}, {1920, 0}, {1920, 0}, {1280, 1024}, 1.0},
    };
    second.title_ = "Second";
    second.inner_size_ = {300, 200};
    second.maximizable_ = false;
  }

  FakeHost host;
  FakeWindow& main = host.add_window("main");
  FakeWindow& second = host.add_window("second");
  std::unique_ptr<framework::Plugin> plugin = initialised(framework::make_window_plugin(), host);
};

}  // namespace

TEST_F(WindowPluginTest, AnswersQueriesOfTheCallingWindow) {
  // `get_all_windows` lists labels in the order they were added to the host. `activity_name`
  // answers null.
  const std::pair<const char*, json> answers[] = {
      {"get_all_windows", {"main", "second"}},
      {"title", "Norvane"},
      {"inner_size", {{"width", 800}, {"height", 600}}},
      {"outer_position", {{"x", 10}, {"y", 10}}},
      {"is_maximized", false},
      {"is_focused", true},
      {"theme", "light"},
      {"cursor_position", {{"x", 5}, {"y", 6}}},
      {"activity_name", nullptr},
      {"current_monitor",
       {{"name", "Built-in"},
        {"size", {{"width", 1920}, {"height", 1080}}},
        {"position", {{"x", 0}, {"y", 0}}},
        {"workArea",
         {{"position", {{"x", 0}, {"y", 32}}}, {"size", {{"width", 1920}, {"height", 1048}}}}},
        {"scaleFactor", 2.0}}},
  };
  for (const auto& [command, expected] : answers) {
    const Answer answer = call(*plugin, command);
    EXPECT_TRUE(answer.ok) << command << ": " << answer.payload;
    EXPECT_EQ(answer.payload, expected) << command;
  }
  EXPECT_EQ(call(*plugin, "available_monitors").payload.size(), 2u);
  // The point lies on the second monitor (x from 1920 to below 3200), which has no name.
  EXPECT_EQ(call(*plugin, "monitor_from_point", {{"x", 2000}, {"y", 10.5}}).payload["name"],
            nullptr);
  // Left of every monitor: the answer is null, not an error.
  EXPECT_EQ(call(*plugin, "monitor_from_point", {{"x", -5}, {"y", 0}}).payload, nullptr);
  EXPECT_EQ(call(*plugin, "monitor_from_point", {{"x", "0"}, {"y", 0}}).payload,
            "invalid args `x` for command `monitor_from_point`: expected a number");
}

TEST_F(WindowPluginTest, TheLabelArgumentNamesAnotherWindow) {
  EXPECT_EQ(call(*plugin, "title", {{"label", "second"}}).payload, "Second");
  EXPECT_EQ(call(*plugin, "inner_size", {{"label", "second"}}).payload,
            json({{"width", 300}, {"height", 200}}));
  // A null label falls back to the calling window, here `second`.
  EXPECT_EQ(call(*plugin, "title", {{"label", nullptr}}, "second").payload, "Second");

  const Answer unknown = call(*plugin, "title", {{"label", "third"}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.payload, "no window with label `third`");
  EXPECT_EQ(call(*plugin, "is_visible", {{"label", 1}}).payload,
            "invalid args `label` for command `is_visible`: expected a string");
}

TEST_F(WindowPluginTest, TogglesMaximizeOnlyWhereTheWindowAllowsIt) {
  // Toggles the caller `main`, and the next query already sees the new state.
  EXPECT_TRUE(call(*plugin, "internal_toggle_maximize").ok);
  EXPECT_TRUE(main.maximized_);
  EXPECT_EQ(call(*plugin, "is_maximized").payload, true);

  const Answer refused = call(*plugin, "internal_toggle_maximize", {{"label", "second"}});
  // `second` has `maximizable_` cleared, so the toggle is refused before the window is touched.
  EXPECT_EQ(refused.payload, "window `second` cannot be maximized");
  EXPECT_EQ(second.maximize_toggles_, 0);
}

TEST_F(WindowPluginTest, DeclinesCommandsOutsideItsQueries) {
  // Setters and window creation are declined, and none of them touches `main`.
  for (const char* command : {"set_size", "close", "maximize", "set_title", "create"}) {
    EXPECT_FALSE(call(*plugin, command).handled) << command;
    EXPECT_EQ(main.maximize_toggles_, 0);
  }
}

TEST_F(WindowPluginTest, WebviewPluginDescribesTheViewThatFillsEachWindow) {
  auto webview = initialised(framework::make_webview_plugin(), host);
  // Each window has one web view with the window's label, and its size is the window's inner size.
  EXPECT_EQ(call(*webview, "get_all_webviews").payload,
            json::parse(R"([{"label":"main","windowLabel":"main"},
                            {"label":"second","windowLabel":"second"}])"));
  EXPECT_EQ(call(*webview, "webview_size", {{"label", "second"}}).payload,
            json({{"width", 300}, {"height", 200}}));
  EXPECT_EQ(call(*webview, "webview_position").payload, json({{"x", 0}, {"y", 0}}));

  // The configuration leaves the developer tools off.
  EXPECT_EQ(call(*webview, "internal_toggle_devtools").payload,
            "the developer tools are disabled for web view `main`");
  EXPECT_EQ(main.devtools_toggles_, 0);
  // Only `main` counts toggles here, which ties `windows[0]` of the configuration to `main`. The
  // plugin reads the setting per call, so changing it now takes effect at once.
  host.context_.configuration.windows[0].devtools = true;
  EXPECT_TRUE(call(*webview, "internal_toggle_devtools").ok);
  EXPECT_EQ(main.devtools_toggles_, 1);

  EXPECT_FALSE(call(*webview, "set_webview_size").handled);
}
