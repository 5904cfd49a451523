/*
 * Checks the command authority tables that make_command_authority builds. These are the permission
 * manifests of each plugin, the commands granted to windows, and the verdict check gives for one
 * call from a given window and page. A single function-local static builds the tables once, and
 * every test reads that same const instance. The expected names and counts are tied to the
 * generated context, so a change in what it generates shows up here as a changed count or name.
 */
#include "framework/command_authority.hpp"

#include <gtest/gtest.h>

#include <set>

#include "lib/generated_context.hpp"

using namespace norvane;
using framework::CallerIdentity;

namespace {

const framework::CommandAuthority& authority() {
  // The static is built on first use and shared by every test in this file; being const, no test
  // can change what another one sees.
  static const framework::CommandAuthority tables = make_command_authority();
  return tables;
}

}  // namespace

TEST(CommandAuthority, HoldsTwelveManifestsWithTheirEntries) {
  const auto& manifests = authority().manifests;
  std::vector<std::string> names;
  size_t entries = 0;
  // Manifests iterate in key order, which is why the expected list puts "core" before "core:app":
  // the shorter key sorts first.
  for (const auto& [name, manifest] : manifests) {
    names.push_back(name);
    entries += manifest.permissions.size();
    EXPECT_EQ(manifest.default_set.identifier, "default");
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"core", "core:app", "core:event", "core:image", "core:menu",
                                      "core:path", "core:resources", "core:tray", "core:webview",
                                      "core:window", "log", "shell"}));
  // 338 counts every entry of every manifest, allow- and deny- entries alike.
  EXPECT_EQ(entries, 338u);

  const auto& app = manifests.at("core:app");
  EXPECT_EQ(app.permissions.at("allow-app-hide").command, "app_hide");
  EXPECT_FALSE(app.permissions.at("deny-app-hide").allows);
  EXPECT_EQ(app.permissions.begin()->first, "allow-app-hide");  // allow- first, alphabetical
  EXPECT_EQ(app.permissions.rbegin()->first, "deny-version");
  EXPECT_EQ(
      app.default_set.permissions,
      (std::vector<std::string>{"allow-version", "allow-name", "allow-framework-version",
                                "allow-identifier", "allow-bundle-type", "allow-register-listener",
                                "allow-remove-listener", "allow-supports-multiple-windows"}));
  // The core default set names the other manifests' default sets by their full identifier rather
  // than listing commands itself.
  EXPECT_EQ(manifests.at("core").default_set.permissions.front(), "core:path:default");
  EXPECT_EQ(manifests.at("core").default_set.permissions.back(), "core:tray:default");
  EXPECT_EQ(manifests.at("core:window").permissions.size(), 156u);
  // The 28 entries of the window default set match the 28 window commands that the next test finds
  // granted.
  EXPECT_EQ(manifests.at("core:window").default_set.permissions.size(), 28u);
  EXPECT_EQ(manifests.at("core:window").default_set.permissions.back(),
            "allow-internal-toggle-maximize");
}

TEST(CommandAuthority, AllowsNinetyThreeCommandsToTheMainWindowOnly) {
  const auto& allowed = authority().allowed_commands;
  EXPECT_EQ(allowed.size(), 93u);
  std::map<std::string, int> per_plugin;
  for (const auto& [name, grants] : allowed) {
    // Keys have the form plugin:<name>|<command>. substr(7) skips "plugin:" and stops at the '|',
    // so plugin:window|title counts under window.
    per_plugin[name.substr(7, name.find('|') - 7)]++;
    // ASSERT returns from the test, so grants[0] is never read from an empty grant list.
    ASSERT_EQ(grants.size(), 1u) << name;
    EXPECT_EQ(grants[0].window_patterns, std::vector<std::string>{"main"});
    EXPECT_TRUE(grants[0].local_origin_only);
    EXPECT_TRUE(grants[0].webview_patterns.empty());
  }
  // These counts sum to 93, the size checked above, so no granted command lies outside these
  // plugins.
  EXPECT_EQ(per_plugin, (std::map<std::string, int>{{"app", 8},
                                                    {"event", 4},
                                                    {"image", 5},
                                                    {"menu", 22},
                                                    {"path", 8},
                                                    {"resources", 1},
                                                    {"tray", 12},
                                                    {"webview", 4},
                                                    {"window", 28},
                                                    {"shell", 1}}));
  EXPECT_TRUE(authority().denied_commands.empty());
  EXPECT_FALSE(authority().application_permissions);
}

TEST(CommandAuthority, ChecksEachCall) {
  struct Case {
    const char* command;
    const char* window;
    bool own_page;
    bool allowed;
  };
  // A window label must match "main" exactly, so "mainwindow" is refused. secure_get, secure_set
  // and the channel fetch pass from any window, but only from the application's own page.
  const Case cases[] = {
      {"plugin:window|title", "main", true, true},
      {"plugin:window|internal_toggle_maximize", "main", true, true},
      {"plugin:window|close", "main", true, false},
      {"plugin:window|set_size", "main", true, false},
      {"plugin:window|title", "other", true, false},
      {"plugin:window|title", "mainwindow", true, false},
      {"plugin:app|name", "main", false, false},  // a foreign page
      {"plugin:shell|open", "main", true, true},
      {"plugin:shell|execute", "main", true, false},
      {"plugin:shell|spawn", "main", true, false},
      {"plugin:shell|kill", "main", true, false},
      {"plugin:shell|stdin_write", "main", true, false},
      {"plugin:log|log", "main", true, false},
      {"plugin:tray|new", "main", true, true},
      {"secure_get", "main", true, true},
      {"secure_set", "other", true, true},
      {"secure_get", "main", false, false},
      {"plugin:__NORVANE_CHANNEL__|fetch", "second", true, true},
      {"plugin:__NORVANE_CHANNEL__|fetch", "main", false, false},
  };
  for (const auto& c : cases) {
    // check yields a value when the call is allowed and an error string when it is not.
    const auto verdict = authority().check(c.command, CallerIdentity{c.window, c.own_page});
    EXPECT_EQ(verdict.has_value(), c.allowed) << c.command << " from " << c.window;
    if (!verdict) {
      // Every refusal carries this one message, whether the command is unlisted, the window is
      // wrong or the page is foreign.
      EXPECT_EQ(verdict.error(), "Command " + std::string(c.command) + " not allowed by ACL");
    }
  }
}
