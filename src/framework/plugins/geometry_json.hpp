/*
 * Converts window and monitor geometry types into the JSON objects the page receives, nesting
 * position and size objects inside a monitor's entry.
 */
#pragma once
// How window and monitor geometry reaches the page: physical pixels, camel-case keys.

#include <nlohmann/json.hpp>
#include <optional>

#include "framework/window.hpp"

namespace norvane::framework {

inline nlohmann::json to_json(const PhysicalPosition& position) {
  return {{"x", position.x}, {"y", position.y}};
}

inline nlohmann::json to_json(const PhysicalSize& size) {
  return {{"width", size.width}, {"height", size.height}};
}

// A monitor without a name gets `"name": null` rather than losing the key.
inline nlohmann::json to_json(const Monitor& monitor) {
  return {{"name", monitor.name ? nlohmann::json(*monitor.name) : nlohmann::json(nullptr)},
          {"size", to_json(monitor.size)},
          {"position", to_json(monitor.position)},
          {"workArea",
           {{"position", to_json(monitor.work_area_position)},
            {"size", to_json(monitor.work_area_size)}}},
          {"scaleFactor", monitor.scale_factor}};
}

// An absent monitor becomes a bare null, not an object with null fields.
inline nlohmann::json to_json(const std::optional<Monitor>& monitor) {
  return monitor ? to_json(*monitor) : nlohmann::json(nullptr);
}

}  // namespace norvane::framework
