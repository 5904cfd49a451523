/*
 * Plain data grouped into the one AppContext the host is built from. Builder::build takes it by
 * value and the Application keeps it for its lifetime. The assets are prepared before any plugin
 * initialises, and the authority goes to the command bridge. Each window entry with create set
 * becomes a window once the event loop is ready.
 */
#pragma once
// The generated context: everything the application is built from, compiled into the host.

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/command_authority.hpp"
#include "framework/embedded_assets.hpp"

namespace norvane::framework {

/// Settings of one window, in their order of declaration; unset optionals keep the defaults.
struct WindowSettings {
  // Application::window() returns the first window with this label, and closing one window removes
  // every window that shares its label.
  std::string label = "main";
  // Entries with create false are skipped by Application::on_ready and get no window.
  bool create = true;
  std::string url = "index.html";
  std::optional<std::string> user_agent;
  bool drag_drop_enabled = true;
  bool center = false;
  std::optional<double> x, y;
  double width = 800, height = 600;
  std::optional<double> min_width, min_height, max_width, max_height;
  std::optional<bool> prevent_overflow;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  std::string title = "Norvane";
  bool fullscreen = false;
  bool focus = true, focusable = true;
  bool transparent = false, maximized = false;
  bool visible = true, decorations = true;
  bool always_on_bottom = false, always_on_top = false, visible_on_all_workspaces = false,
       content_protected = false, skip_taskbar = false;
  std::optional<std::string> window_classname;
  std::optional<std::string> theme;  // "light" or "dark"
  std::string title_bar_style = "Visible";
  std::optional<std::array<double, 2>> traffic_light_position;
  bool hidden_title = false, accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier, additional_browser_args;
  bool shadow = true;
  std::optional<nlohmann::json> window_effects;
  bool incognito = false;
  std::optional<std::string> parent;
  std::optional<std::string> proxy_url;
  bool zoom_hotkeys_enabled = false, browser_extensions_enabled = false, use_https_scheme = false;
  std::optional<bool> devtools;
  std::optional<std::array<std::uint8_t, 4>> background_color;
  std::optional<std::string> background_throttling;
  bool javascript_disabled = false;
  bool allow_link_preview = true;
  bool disable_input_accessory_view = false;
  std::optional<std::string> data_directory;
  std::optional<std::array<std::uint8_t, 16>> data_store_identifier;
  std::string scroll_bar_style = "default";
  std::optional<std::string> activity_name, created_by_activity_name, requested_by_scene_identifier;
  bool general_autofill_enabled = true;
};

// A semantic version with unsigned 64-bit parts; pre_release and build hold the text after '-' and
// '+', without those signs.
struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre_release, build;
  // Build metadata is compared too, so 1.0.0+a and 1.0.0+b are unequal.
  friend bool operator==(const SemVer&, const SemVer&) = default;
  [[nodiscard]] std::string to_string() const;
  /// Parses "MAJOR.MINOR.PATCH[-pre][+build]"; nothing when the text is not a version.
  static std::optional<SemVer> parse(std::string_view text);
};

struct AppConfiguration {
  std::optional<std::string> product_name;
  std::optional<std::string> version;
  std::string identifier;
  std::vector<WindowSettings> windows;
  std::optional<std::string> dev_url;
  std::optional<std::string> frontend_dist;
  std::vector<std::string> bundle_icons;
  // Per-plugin settings keyed by the name each plugin reports; a plugin without an entry is
  // initialised with a null JSON value.
  std::map<std::string, nlohmann::json> plugins;
  /// Packaging settings (maps and per-platform blocks) as the configuration gives them.
  nlohmann::json bundle = nlohmann::json::object();
};

struct PackageDetails {
  std::string name;
  SemVer version;
  std::string authors;
  std::string description;
  std::string package_name;
};

/// RGBA pixels, rows from the top, referring to the executable's read-only data.
struct WindowIcon {
  // The span owns nothing; on_ready hands the platform a pointer to the icon held inside the
  // context.
  std::span<const std::uint8_t> rgba;
  std::uint32_t width = 0, height = 0;
};

struct AppContext {
  AppConfiguration configuration;
  PackageDetails package;
  // When this is empty, on_ready gives every window a null icon.
  std::optional<WindowIcon> default_window_icon;
  CommandAuthority authority;
  // Builder::build calls prepare() on it before any plugin is initialised.
  AssetProvider assets;
};

}  // namespace norvane::framework
