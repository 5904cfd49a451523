#pragma once
// The custom scheme on which the application's own pages are served.

#include <string_view>

namespace norvane::framework {

inline constexpr std::string_view application_scheme = "norvane";
inline constexpr std::string_view application_origin = "norvane://localhost";
inline constexpr std::string_view application_start_prefix = "norvane://localhost/";

}  // namespace norvane::framework
