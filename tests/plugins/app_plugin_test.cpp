/*
 * Drives the app plugin through the test harness, with no bridge or ACL in between. It answers the
 * identity commands with fixed values and leaves the commands it does not implement unhandled.
 * Each listener registration gets a fresh unsigned id, removal can be repeated without error, and
 * bad arguments come back as the plugin's error message.
 */
#include "framework/plugins/app_plugin.hpp"

#include <gtest/gtest.h>

#include "plugin_harness.hpp"

using namespace norvane;
using namespace norvane::testing;

TEST(AppPlugin, AnswersTheApplicationsIdentity) {
  FakeHost host;
  auto plugin = initialised(framework::make_app_plugin(), host);
  const std::pair<const char*, nlohmann::json> answers[] = {
      {"name", "Norvane"},
      {"version", "0.2.1"},
      {"framework_version", "0.1.0"},
      {"identifier", "com.norvane.app"},
      {"bundle_type", nullptr},
      {"supports_multiple_windows", true},
  };
  for (const auto& [command, expected] : answers) {
    const Answer answer = call(*plugin, command);
    EXPECT_TRUE(answer.handled && answer.ok) << command;
    EXPECT_EQ(answer.payload, expected) << command;
  }
  for (const char* other : {"app_hide", "set_app_theme", "default_window_icon"}) {
    // Unhandled means the plugin passed the command by, not that it answered with an error.
    EXPECT_FALSE(call(*plugin, other).handled) << other;
  }
}

TEST(AppPlugin, KeepsListenersOfApplicationEvents) {
  FakeHost host;
  auto plugin = initialised(framework::make_app_plugin(), host);
  const Answer first = call(*plugin, "register_listener", {{"event", "back-button"}});
  const Answer second = call(*plugin, "register_listener", {{"event", "back-button"}});
  ASSERT_TRUE(first.ok && second.ok);
  ASSERT_TRUE(first.payload.is_number_unsigned());
  EXPECT_NE(first.payload, second.payload);

  const nlohmann::json removal = {{"event", "back-button"}, {"id", first.payload}};
  EXPECT_TRUE(call(*plugin, "remove_listener", removal).ok);
  EXPECT_TRUE(call(*plugin, "remove_listener", removal).ok);  // already gone: still fine

  EXPECT_EQ(call(*plugin, "register_listener").payload,
            "invalid args `event` for command `register_listener`: expected a string");
  // An id must fit in an unsigned 32-bit integer, so -1 is refused, and the message gives that
  // range.
  EXPECT_EQ(call(*plugin, "remove_listener", {{"event", "back-button"}, {"id", -1}}).payload,
            "invalid args `id` for command `remove_listener`: expected an id (an integer from 0 "
            "to 4294967295)");
}
