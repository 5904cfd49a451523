#pragma once
// Settings the process gives its own web engine through the environment. The programs it launches
// (a browser for a link, say) must not inherit them: they are this window's choices, not theirs.

#include <span>
#include <string>

namespace norvane::framework {

/// Sets `name` to `value` for this process's web engine, unless the environment already holds
/// the variable: a value the user chose stands. Call before any other thread runs.
void set_engine_variable(const std::string& name, const std::string& value);

/// The variables set_engine_variable added, which launched programs must not see.
std::span<const std::string> engine_only_variables();

}  // namespace norvane::framework
