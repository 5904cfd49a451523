/*
 * Tests the POSIX path helpers against a table of inputs, then the path plugin commands that wrap
 * them. The table pins down edge cases of normalising, splitting, joining and resolving. The
 * plugin tests check its answers, its argument errors and `resolve_directory`'s mapping of
 * directory names onto glib's user directories. For every refusal, the responder must be called
 * exactly once, with failure.
 */
#include "framework/plugins/path_plugin.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include "plugin_harness.hpp"

using namespace norvane;
using namespace norvane::testing;
namespace posix_path = framework::posix_path;

TEST(PosixPath, NormalizesJoinsAndSplitsPaths) {
  struct Case {
    const char* path;
    const char* normalized;
    const char* dirname;
    const char* basename;
    const char* extname;
  };
  // `dirname` and `basename` work on the raw path without normalising it, as `/a//b/./c/..` shows.
  // Normalising keeps leading `..` on relative paths (`a/../..` gives `..`) but drops them at the
  // root (`/../x` gives `/x`). It also keeps a trailing slash. An extension starts at the last dot
  // of the base name, unless that dot is the name's first character (`.bashrc` has none,
  // `..notes.md` has `.md`).
  const Case cases[] = {
      {"", ".", ".", "", ""},
      {"/", "/", "/", "", ""},
      {"//", "/", "/", "", ""},
      {".", ".", ".", ".", ""},
      {"./", "./", ".", ".", ""},
      {"..", "..", ".", "..", ""},
      {"a", "a", ".", "a", ""},
      {"/a//b/./c/..", "/a/b", "/a//b/./c", "..", ""},
      {"/a/b/", "/a/b/", "/a", "b", ""},
      {"a/../..", "..", "a/..", "..", ""},
      {"a/../../b/", "../b/", "a/../..", "b", ""},
      {"/../x", "/x", "/..", "x", ""},
      {"a/..", ".", "a", "..", ""},
      {"/srv/app/index.html", "/srv/app/index.html", "/srv/app", "index.html", ".html"},
      {"archive.tar.gz", "archive.tar.gz", ".", "archive.tar.gz", ".gz"},
      {"dir.d/file", "dir.d/file", "dir.d", "file", ""},
      {".bashrc", ".bashrc", ".", ".bashrc", ""},
      {"..notes.md", "..notes.md", ".", "..notes.md", ".md"},
      {"report.", "report.", ".", "report.", "."},
      {"photo.JPG/", "photo.JPG/", ".", "photo.JPG", ".JPG"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(posix_path::normalize(c.path), c.normalized) << '"' << c.path << '"';
    EXPECT_EQ(posix_path::dirname(c.path), c.dirname) << '"' << c.path << '"';
    EXPECT_EQ(posix_path::basename(c.path), c.basename) << '"' << c.path << '"';
    EXPECT_EQ(posix_path::extname(c.path), c.extname) << '"' << c.path << '"';
    // For the empty path, `c.path[0]` is the terminating NUL, so the expected answer is false.
    EXPECT_EQ(posix_path::is_absolute(c.path), c.path[0] == '/') << '"' << c.path << '"';
  }

  // The suffix is removed only when it matches and is shorter than the name.
  EXPECT_EQ(posix_path::basename("/a/index.html", ".html"), "index");
  EXPECT_EQ(posix_path::basename("/a/.html", ".html"), ".html");  // never the whole name
  EXPECT_EQ(posix_path::basename("/a/index.html", ".htm"), "index.html");

  using Parts = std::vector<std::string>;
  // No parts or only empty parts give `.`. Empty parts are skipped and the joined result is
  // normalised, so `a`, ``, `..`, `b` become `b`, and `/`, `..` stay `/`.
  const std::pair<Parts, const char*> joins[] = {
      {{}, "."},
      {{"", ""}, "."},
      {{"a", "b", "c"}, "a/b/c"},
      {{"/a/", "/b/", "c/"}, "/a/b/c/"},  // later absolute parts are joined, not restarted
      {{"a", "", "..", "b"}, "b"},
      {{"/", ".."}, "/"},
  };
  for (const auto& [parts, joined] : joins) EXPECT_EQ(posix_path::join(parts), joined);

  // Relative input starts from the given base `/home/u`. The result loses any trailing slash, and
  // `..` cannot climb above the root.
  const std::pair<Parts, const char*> resolves[] = {
      {{}, "/home/u"},
      {{"a/b", "../c/"}, "/home/u/a/c"},
      {{"/etc", "x", "/var", "log/"}, "/var/log"},  // starts again at the last absolute part
      {{"/", ""}, "/"},
      {{"../../../.."}, "/"},
  };
  for (const auto& [parts, resolved] : resolves) {
    EXPECT_EQ(posix_path::resolve(parts, "/home/u"), resolved);
  }
}

class PathPluginTest : public ::testing::Test {
 protected:
  FakeHost host;
  std::unique_ptr<framework::Plugin> plugin = initialised(framework::make_path_plugin(), host);
};

TEST_F(PathPluginTest, AnswersThePathFunctionsAndRejectsBadArguments) {
  // Joined to `/a/b/../c`, then normalised to `/a/c`.
  EXPECT_EQ(call(*plugin, "join", {{"paths", {"/a", "b", "../c"}}}).payload, "/a/c");
  EXPECT_EQ(call(*plugin, "basename", {{"path", "/a/b.txt"}, {"ext", ".txt"}}).payload, "b");
  EXPECT_EQ(call(*plugin, "is_absolute", {{"path", "relative"}}).payload, false);
  EXPECT_EQ(call(*plugin, "extname", {{"path", "a.png"}}).payload, ".png");

  const glib::string_ptr cwd(g_get_current_dir());
  const std::string here = cwd.get();
  // Without a base argument, `resolve` starts from the process's current directory.
  EXPECT_EQ(call(*plugin, "resolve", {{"paths", {"x"}}}).payload, here + "/x");

  struct Bad {
    const char* command;
    nlohmann::json arguments;
    const char* error;
  };
  // The NUL case uses a three-character string built with an explicit length, so the NUL really is
  // inside the argument.
  const Bad bad[] = {
      {"normalize", nlohmann::json::object(),
       "invalid args `path` for command `normalize`: expected a string"},
      {"dirname", {{"path", 7}}, "invalid args `path` for command `dirname`: expected a string"},
      {"join",
       {{"paths", "a/b"}},
       "invalid args `paths` for command `join`: expected an array of strings"},
      {"resolve",
       {{"paths", {"a", 1}}},
       "invalid args `paths` for command `resolve`: expected an array of strings"},
      {"basename",
       {{"path", std::string("a\0b", 3)}},
       "invalid args `path` for command `basename`: a path cannot contain NUL characters"},
      {"basename",
       {{"path", "a"}, {"ext", false}},
       "invalid args `ext` for command `basename`: expected a string"},
  };
  for (const Bad& b : bad) {
    const Answer answer = call(*plugin, b.command, b.arguments);
    // Each refusal is answered once, not once per failing check.
    EXPECT_EQ(answer.count, 1) << b.command;
    EXPECT_FALSE(answer.ok) << b.command;
    EXPECT_EQ(answer.payload, b.error) << b.command;
  }
}

TEST_F(PathPluginTest, ResolvesTheUsersBaseDirectories) {
  const std::string data = g_get_user_data_dir();
  struct Case {
    nlohmann::json arguments;
    std::string resolved;
  };
  // App-specific directories add `com.norvane.app` under the matching glib user directory, and
  // `appLog` adds `logs` under `appData`. An optional `path` is normalised and appended, so
  // `img/./x.png` ends as `img/x.png`.
  const Case cases[] = {
      {{{"directory", "data"}}, data},
      {{{"directory", "appData"}}, data + "/com.norvane.app"},
      {{{"directory", "appConfig"}}, std::string(g_get_user_config_dir()) + "/com.norvane.app"},
      {{{"directory", "appCache"}, {"path", "img/./x.png"}},
       std::string(g_get_user_cache_dir()) + "/com.norvane.app/img/x.png"},
      {{{"directory", "appLog"}}, data + "/com.norvane.app/logs"},
      {{{"directory", "home"}, {"path", "a/../b"}}, std::string(g_get_home_dir()) + "/b"},
      {{{"directory", "temp"}}, g_get_tmp_dir()},
  };
  for (const Case& c : cases) {
    const Answer answer = call(*plugin, "resolve_directory", c.arguments);
    EXPECT_TRUE(answer.ok) << c.arguments << ": " << answer.payload;
    EXPECT_EQ(answer.payload, c.resolved) << c.arguments;
  }

  const Answer download = call(*plugin, "resolve_directory", {{"directory", "download"}});
  // Some systems have no download directory; the expected answer then becomes that message.
  if (const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    EXPECT_EQ(download.payload, dir);
  } else {
    EXPECT_EQ(download.payload, "the user has no download directory");
  }

  // Refused are a path that climbs out with `..`, an absolute path, a directory name whose letter
  // case differs from a known one, a non-string name, and `resource`, which has a message of its
  // own.
  const std::pair<nlohmann::json, std::string> refused[] = {
      {{{"directory", "data"}, {"path", "../elsewhere"}},
       "invalid args `path` for command `resolve_directory`: the path must stay inside the "
       "directory"},
      {{{"directory", "data"}, {"path", "/etc"}},
       "invalid args `path` for command `resolve_directory`: expected a relative path"},
      {{{"directory", "Data"}},
       "invalid args `directory` for command `resolve_directory`: unknown directory `Data`, "
       "expected one of audio, cache, config, data, localData, desktop, document, download, "
       "font, home, picture, public, runtime, template, temp, video, appCache, appConfig, "
       "appData, appLocalData, appLog"},
      {{{"directory", 4}},
       "invalid args `directory` for command `resolve_directory`: expected a string"},
      {{{"directory", "resource"}},
       "the application has no resource directory: its files are built in"},
  };
  for (const auto& [arguments, error] : refused) {
    const Answer answer = call(*plugin, "resolve_directory", arguments);
    EXPECT_FALSE(answer.ok) << arguments;
    EXPECT_EQ(answer.payload, error) << arguments;
  }
  // A name that merely starts with two dots is a file, not a way out.
  EXPECT_EQ(
      call(*plugin, "resolve_directory", {{"directory", "data"}, {"path", "..cache"}}).payload,
      data + "/..cache");
}
