#pragma once
// The path plugin: the user's base directories and string operations on POSIX paths.

#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/plugin.hpp"

namespace norvane::framework {

/// Pure string operations on "/"-separated paths; nothing here touches the file system.
namespace posix_path {

/// Collapses repeated separators, "." and ".."; keeps one trailing separator; "" becomes ".".
std::string normalize(std::string_view path);
/// The non-empty parts joined with "/" and normalised; "." when every part is empty.
std::string join(std::span<const std::string> parts);
/// Works from the last part back to the first absolute one, starting from `cwd` when none is
/// absolute; normalised, without a trailing separator.
std::string resolve(std::span<const std::string> parts, std::string_view cwd);
/// The path without its last component: "/a/b/" -> "/a", "a" -> ".", "/" -> "/".
std::string dirname(std::string_view path);
/// The last component, without trailing separators; `suffix` is cut off unless it is all of it.
std::string basename(std::string_view path, std::string_view suffix = {});
/// The last component's extension with its dot ("a.tar.gz" -> ".gz"); "" for none or a dotfile.
std::string extname(std::string_view path);
bool is_absolute(std::string_view path);

}  // namespace posix_path

/// The user's base directory named `directory` ("data", "appConfig", "download", ...) for the
/// application `identifier`, or why there is none.
std::expected<std::string, std::string> base_directory(std::string_view directory,
                                                       std::string_view identifier);

std::unique_ptr<Plugin> make_path_plugin();

}  // namespace norvane::framework
