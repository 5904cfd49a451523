#pragma once
// Runs a program as a separate process with a chosen environment and collects what it prints.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace norvane::testing {

/// Changes to the current environment: a value sets the variable, none removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

/// Runs `argv` to its end and returns its standard output.
std::string run_process(const std::vector<std::string>& argv,
                        const EnvironmentChanges& changes = {});

}  // namespace norvane::testing
