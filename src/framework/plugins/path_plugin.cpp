/*
 * Answers the page's path commands: pure string operations on "/"-separated paths in `posix_path`,
 * and a lookup of the user's named base directories. Every path argument goes through a check that
 * refuses NUL characters before any operation sees it. `resolve_directory` joins a base directory
 * with an optional relative path and refuses one that normalises to something absolute or above
 * the base.
 */
#include "framework/plugins/path_plugin.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/app_context.hpp"
#include "framework/plugins/command_table.hpp"
#include "framework/user_directories.hpp"

namespace norvane::framework {

namespace posix_path {
namespace {

// Splits on "/" and drops empty parts, so "/a//b/" gives ["a", "b"]; the loop runs until `start`
// passes the end, so the last part is taken even without a trailing separator.
std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Stops at length one, so "a//" becomes "a" but "///" becomes "/" and a root survives.
std::string_view without_trailing_separators(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

}  // namespace

bool is_absolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// Example: in "a/../../b/" the first ".." cancels "a", the second is kept because the path is
// relative, then "b" follows, giving "../b/"; "/../x" drops the ".." at the root and gives "/x".
std::string normalize(std::string_view path) {
  const bool absolute = is_absolute(path);
  const bool trailing = !path.empty() && path.back() == '/';
  std::vector<std::string_view> kept;
  for (std::string_view part : components(path)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!kept.empty() && kept.back() != "..") {
        kept.pop_back();
      } else if (!absolute) {
        kept.push_back(part);  // a relative path may climb above its start; the root cannot
      }
      continue;
    }
    kept.push_back(part);
  }
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i) out += '/';
    out += kept[i];
  }
  // Everything cancelled out, as in "a/..": the answer is ".", or "./" when the input ended in a
  // separator.
  if (out.empty()) return trailing ? "./" : ".";
  if (trailing && out != "/") out += '/';
  return out;
}

// Parts are glued with "/" before normalising, so a later absolute part does not restart the path:
// ["a", "", "/b"] becomes "a//b" and then "a/b".
std::string join(std::span<const std::string> parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  return joined.empty() ? "." : normalize(joined);
}

std::string resolve(std::span<const std::string> parts, std::string_view cwd) {
  std::string resolved;
  // Walks from the last part back and stops once the text built so far starts with "/": ["x",
  // "/y", "z"] gives "z", then "/y/z", and "x" is never read.
  for (auto part = parts.rbegin(); part != parts.rend() && !is_absolute(resolved); ++part) {
    if (part->empty()) continue;
    resolved = resolved.empty() ? *part : *part + "/" + resolved;
  }
  if (!is_absolute(resolved)) {
    // With no absolute part the current directory leads, so ["z"] with cwd "/c" becomes "/c/z".
    resolved = resolved.empty() ? std::string(cwd) : std::string(cwd) + "/" + resolved;
  }
  return std::string(without_trailing_separators(normalize(resolved)));
}

// "/a//b" finds its last slash before "b", leaves "/a//", and trims that to "/a"; a path whose
// only slash is the first, such as "/b", gives "/".
std::string dirname(std::string_view path) {
  std::string_view rest = without_trailing_separators(path);
  const auto slash = rest.rfind('/');
  if (slash == std::string_view::npos) return ".";
  rest = rest.substr(0, slash);
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  return rest.empty() ? "/" : std::string(rest);
}

std::string basename(std::string_view path, std::string_view suffix) {
  std::string_view rest = without_trailing_separators(path);
  if (rest == "/") return "";
  // When there is no slash, `rfind` gives npos and adding 1 wraps to 0, so the whole text is the
  // name.
  std::string_view name = rest.substr(rest.rfind('/') + 1);
  // The suffix is cut only when something is left: basename("b.txt", ".txt") is "b", but
  // basename(".txt", ".txt") stays ".txt".
  if (!suffix.empty() && name.size() > suffix.size() && name.ends_with(suffix)) {
    name.remove_suffix(suffix.size());
  }
  return std::string(name);
}

std::string extname(std::string_view path) {
  const std::string name = basename(path);
  // Leading dots name hidden files and "..": they never start an extension.
  const size_t first = name.find_first_not_of('.');
  if (first == std::string::npos) return "";
  const size_t dot = name.rfind('.');
  // "a.tar.gz" gives ".gz"; ".bashrc" has its only dot before `first` and gives ""; "file." gives
  // ".".
  return dot == std::string::npos || dot < first ? "" : name.substr(dot);
}

}  // namespace posix_path

namespace {

using user_directories::Special;

// Pairs a page-facing directory name with the platform's special-directory kind; `base_directory`
// searches these first.
struct NamedDirectory {
  std::string_view name;
  Special special;
};

// The user's own directories for kinds of files; the others follow from the base directories
// below.
constexpr std::array special_directories{
    NamedDirectory{"audio", Special::music},        NamedDirectory{"desktop", Special::desktop},
    NamedDirectory{"document", Special::documents}, NamedDirectory{"download", Special::download},
    NamedDirectory{"picture", Special::pictures},   NamedDirectory{"public", Special::public_share},
    NamedDirectory{"template", Special::templates}, NamedDirectory{"video", Special::videos},
};

// Used only in the error for an unknown name, so it has to be kept in step with the names
// `base_directory` accepts.
constexpr std::string_view directory_names =
    "audio, cache, config, data, localData, desktop, document, download, font, home, picture, "
    "public, runtime, template, temp, video, appCache, appConfig, appData, appLocalData, appLog";

// App directories put the identifier under the user's base one; for example, appLog is
// data/<identifier>/logs. "localData" and "appLocalData" map to the same paths as their non-local
// names.
std::optional<std::string> base_directory_named(std::string_view name, std::string_view app) {
  namespace directories = user_directories;
  const std::string id(app);
  if (name == "cache") return directories::cache();
  if (name == "config") return directories::config();
  if (name == "data" || name == "localData") return directories::data();
  if (name == "font") return directories::data() + "/fonts";
  if (name == "home") return directories::home();
  if (name == "runtime") return directories::runtime();
  if (name == "temp") return directories::temp();
  if (name == "appCache") return directories::cache() + "/" + id;
  if (name == "appConfig") return directories::config() + "/" + id;
  if (name == "appData" || name == "appLocalData") return directories::data() + "/" + id;
  if (name == "appLog") return directories::data() + "/" + id + "/logs";
  return std::nullopt;
}

// Keeps the result of `args.string` as it is, error included, and adds the NUL refusal only for a
// string that was found.
std::expected<std::string, std::string> path_argument(const CallArgs& args, std::string_view name) {
  auto path = args.string(name);
  if (path && path->find('\0') != std::string::npos) {
    return args.invalid(name, "a path cannot contain NUL characters");
  }
  return path;
}

std::expected<std::vector<std::string>, std::string> paths_argument(const CallArgs& args) {
  auto paths = args.strings("paths");
  if (!paths) return paths;
  for (const std::string& path : *paths) {
    if (path.find('\0') != std::string::npos) {
      return args.invalid("paths", "a path cannot contain NUL characters");
    }
  }
  return paths;
}

class PathPlugin final : public CommandTablePlugin {
 public:
  PathPlugin() {
    add("resolve_directory", [this](const CallArgs& args) { return resolve_directory(args); });
    add("resolve", [](const CallArgs& args) -> CommandResult {
      auto paths = paths_argument(args);
      if (!paths) return std::unexpected(paths.error());
      return posix_path::resolve(*paths, user_directories::current());
    });
    add("join", [](const CallArgs& args) -> CommandResult {
      auto paths = paths_argument(args);
      if (!paths) return std::unexpected(paths.error());
      return posix_path::join(*paths);
    });
    add("normalize", one_path(&posix_path::normalize));
    add("dirname", one_path(&posix_path::dirname));
    add("extname", one_path(&posix_path::extname));
    add("is_absolute", [](const CallArgs& args) -> CommandResult {
      auto path = path_argument(args, "path");
      if (!path) return std::unexpected(path.error());
      return posix_path::is_absolute(*path);
    });
    add("basename", [](const CallArgs& args) -> CommandResult {
      auto path = path_argument(args, "path");
      if (!path) return std::unexpected(path.error());
      auto ext = args.optional_string("ext");
      if (!ext) return std::unexpected(ext.error());
      return posix_path::basename(*path, ext->value_or(""));
    });
  }

  std::string name() const override { return "path"; }

 private:
  static Command one_path(std::string (*operation)(std::string_view)) {
    return [operation](const CallArgs& args) -> CommandResult {
      auto path = path_argument(args, "path");
      if (!path) return std::unexpected(path.error());
      return operation(*path);
    };
  }

  CommandResult resolve_directory(const CallArgs& args) const {
    auto directory = args.string("directory");
    if (!directory) return std::unexpected(directory.error());
    std::optional<std::string> relative;
    // The path is optional: without it the base directory comes back unchanged.
    if (args.find("path")) {
      auto path = path_argument(args, "path");
      if (!path) return std::unexpected(path.error());
      const std::string normal = posix_path::normalize(*path);
      if (posix_path::is_absolute(normal)) return args.invalid("path", "expected a relative path");
      // Checks the normalised form, so "a/../../x", which becomes "../x", is refused; the joined
      // result uses the path as given and relies on `join` to normalise it.
      if (normal == ".." || normal.starts_with("../")) {
        return args.invalid("path", "the path must stay inside the directory");
      }
      relative = *path;
    }
    auto base = base_directory(*directory, host().context().configuration.identifier);
    if (!base) return std::unexpected(base.error());
    if (!relative) return *base;
    return posix_path::join(std::array{*base, *relative});
  }
};

}  // namespace

// Tries the special user directories, then the base directory names. "resource" gets its own
// refusal, and any other name gets an invalid-argument error listing every accepted name.
std::expected<std::string, std::string> base_directory(std::string_view directory,
                                                       std::string_view identifier) {
  for (const NamedDirectory& named : special_directories) {
    if (named.name != directory) continue;
    auto path = user_directories::special(named.special);
    if (!path) return std::unexpected("the user has no " + std::string(directory) + " directory");
    return *path;
  }
  if (auto path = base_directory_named(directory, identifier)) return *path;
  if (directory == "resource") {
    return std::unexpected("the application has no resource directory: its files are built in");
  }
  return std::unexpected(invalid_args("directory", "resolve_directory",
                                      "unknown directory `" + std::string(directory) +
                                          "`, expected one of " + std::string(directory_names)));
}

std::unique_ptr<Plugin> make_path_plugin() { return std::make_unique<PathPlugin>(); }

}  // namespace norvane::framework
