#pragma once
// The machine's GPU render node, found by its name in the device directory alone, without
// opening it or loading a GL driver.

#include <filesystem>
#include <optional>
#include <string>

namespace norvane::framework {

/// The render node ("renderD128", …) with the lowest number in `devices`, as a path; none when
/// the directory holds none or cannot be read.
std::optional<std::string> first_render_node(const std::filesystem::path& devices = "/dev/dri");

}  // namespace norvane::framework
