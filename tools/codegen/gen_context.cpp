// Build step: turns configuration/ (the application configuration, the permission manifests,
// the capability files and the icons) into the generated context, so that nothing is read from
// disk at run time.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "codegen_common.hpp"
#include "framework/backends/glib_ptr.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace norvane::codegen;
namespace glib = norvane::framework::glib;

namespace {

json read_json(const fs::path& path) {
  const auto bytes = read_file(path);
  try {
    return json::parse(bytes.begin(), bytes.end());
  } catch (const json::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

// ---- window settings ------------------------------------------------------------------------

enum class Kind { flag, number, text, optional_number, optional_text, optional_flag };

struct WindowKey {
  const char* json_key;
  const char* member;
  Kind kind;
};

// Keys a window definition may give, with the member that holds each; anything else is a typo.
constexpr WindowKey window_keys[] = {
    {"label", "label", Kind::text},
    {"create", "create", Kind::flag},
    {"url", "url", Kind::text},
    {"userAgent", "user_agent", Kind::optional_text},
    {"dragDropEnabled", "drag_drop_enabled", Kind::flag},
    {"center", "center", Kind::flag},
    {"x", "x", Kind::optional_number},
    {"y", "y", Kind::optional_number},
    {"width", "width", Kind::number},
    {"height", "height", Kind::number},
    {"minWidth", "min_width", Kind::optional_number},
    {"minHeight", "min_height", Kind::optional_number},
    {"maxWidth", "max_width", Kind::optional_number},
    {"maxHeight", "max_height", Kind::optional_number},
    {"resizable", "resizable", Kind::flag},
    {"maximizable", "maximizable", Kind::flag},
    {"minimizable", "minimizable", Kind::flag},
    {"closable", "closable", Kind::flag},
    {"title", "title", Kind::text},
    {"fullscreen", "fullscreen", Kind::flag},
    {"focus", "focus", Kind::flag},
    {"focusable", "focusable", Kind::flag},
    {"transparent", "transparent", Kind::flag},
    {"maximized", "maximized", Kind::flag},
    {"visible", "visible", Kind::flag},
    {"decorations", "decorations", Kind::flag},
    {"alwaysOnBottom", "always_on_bottom", Kind::flag},
    {"alwaysOnTop", "always_on_top", Kind::flag},
    {"visibleOnAllWorkspaces", "visible_on_all_workspaces", Kind::flag},
    {"contentProtected", "content_protected", Kind::flag},
    {"skipTaskbar", "skip_taskbar", Kind::flag},
    {"windowClassname", "window_classname", Kind::optional_text},
    {"theme", "theme", Kind::optional_text},
    {"titleBarStyle", "title_bar_style", Kind::text},
    {"hiddenTitle", "hidden_title", Kind::flag},
    {"acceptFirstMouse", "accept_first_mouse", Kind::flag},
    {"tabbingIdentifier", "tabbing_identifier", Kind::optional_text},
    {"additionalBrowserArgs", "additional_browser_args", Kind::optional_text},
    {"shadow", "shadow", Kind::flag},
    {"incognito", "incognito", Kind::flag},
    {"parent", "parent", Kind::optional_text},
    {"proxyUrl", "proxy_url", Kind::optional_text},
    {"zoomHotkeysEnabled", "zoom_hotkeys_enabled", Kind::flag},
    {"browserExtensionsEnabled", "browser_extensions_enabled", Kind::flag},
    {"useHttpsScheme", "use_https_scheme", Kind::flag},
    {"devtools", "devtools", Kind::optional_flag},
    {"backgroundThrottling", "background_throttling", Kind::optional_text},
    {"javascriptDisabled", "javascript_disabled", Kind::flag},
    {"allowLinkPreview", "allow_link_preview", Kind::flag},
    {"disableInputAccessoryView", "disable_input_accessory_view", Kind::flag},
    {"dataDirectory", "data_directory", Kind::optional_text},
    {"scrollBarStyle", "scroll_bar_style", Kind::text},
    {"activityName", "activity_name", Kind::optional_text},
    {"createdByActivityName", "created_by_activity_name", Kind::optional_text},
    {"requestedBySceneIdentifier", "requested_by_scene_identifier", Kind::optional_text},
    {"generalAutofillEnabled", "general_autofill_enabled", Kind::flag},
};

std::string window_assignment(const WindowKey& key, const json& value) {
  const std::string target = std::string("  window.") + key.member + " = ";
  auto expect = [&](bool ok, const char* what) {
    if (!ok)
      throw std::runtime_error(std::string("window key ") + key.json_key + " must be " + what);
  };
  switch (key.kind) {
    case Kind::flag:
    case Kind::optional_flag:
      expect(value.is_boolean(), "true or false");
      return target + (value.get<bool>() ? "true" : "false") + ";\n";
    case Kind::number:
    case Kind::optional_number:
      expect(value.is_number(), "a number");
      return target + std::to_string(value.get<double>()) + ";\n";
    case Kind::text:
    case Kind::optional_text:
      expect(value.is_string(), "a text");
      return target + "std::string(" + quoted(value.get<std::string>()) + ");\n";
  }
  return {};
}

std::string window_code(const json& window) {
  std::string code = "  framework::WindowSettings window;\n";
  for (const auto& [name, value] : window.items()) {
    const auto* key =
        std::ranges::find_if(window_keys, [&](const WindowKey& k) { return name == k.json_key; });
    if (key == std::end(window_keys)) throw std::runtime_error("unknown window key: " + name);
    if (!value.is_null()) code += window_assignment(*key, value);
  }
  code += "  configuration.windows.push_back(std::move(window));\n";
  return code;
}

// ---- icon ------------------------------------------------------------------------------------

struct Rgba {
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;
};

Rgba decode_rgba(const fs::path& path) {
  glib::ErrorSlot error;
  glib::object_ptr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_file(path.c_str(), error.out()));
  if (!pixbuf) {
    const std::string message = error ? error->message : "unknown error";
    throw std::runtime_error("cannot decode " + path.string() + ": " + message);
  }
  glib::object_ptr<GdkPixbuf> rgba(gdk_pixbuf_get_has_alpha(pixbuf.get())
                                       ? GDK_PIXBUF(g_object_ref(pixbuf.get()))
                                       : gdk_pixbuf_add_alpha(pixbuf.get(), FALSE, 0, 0, 0));
  Rgba out{{}, gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get())};
  const int stride = gdk_pixbuf_get_rowstride(rgba.get());
  const guchar* data = gdk_pixbuf_read_pixels(rgba.get());
  for (int row = 0; row < out.height; ++row) {
    out.pixels.insert(out.pixels.end(), data + row * stride, data + row * stride + out.width * 4);
  }
  return out;
}

// ---- command authority -----------------------------------------------------------------------

struct Manifest {
  std::string name;  // "core:window", "shell"
  std::vector<std::string> commands;
  std::vector<std::string> default_set;  // permission or set identifiers, in order
};

std::string hyphenated(std::string name) {
  std::ranges::replace(name, '_', '-');
  return name;
}

// "core:window" → "window"; the name in "plugin:window|title".
std::string plugin_of(const std::string& manifest) {
  return manifest.starts_with("core:") ? manifest.substr(5) : manifest;
}

std::map<std::string, Manifest> read_manifests(const fs::path& dir) {
  std::map<std::string, Manifest> manifests;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const json doc = read_json(entry.path());
    Manifest manifest{doc.at("name").get<std::string>(),
                      doc.value("commands", std::vector<std::string>{}),
                      doc.at("default").get<std::vector<std::string>>()};
    manifests.emplace(manifest.name, std::move(manifest));
  }
  return manifests;
}

// Expands a granted permission into the full command names it allows.
void expand(const std::string& permission, const std::map<std::string, Manifest>& manifests,
            std::set<std::string>& allowed, int depth = 0) {
  if (depth > 8) throw std::runtime_error("permission sets nest too deep at " + permission);
  const auto colon = permission.rfind(':');
  if (colon == std::string::npos)
    throw std::runtime_error("permission without manifest: " + permission);
  const std::string manifest_name = permission.substr(0, colon);
  const std::string local = permission.substr(colon + 1);
  const auto manifest = manifests.find(manifest_name);
  if (manifest == manifests.end()) throw std::runtime_error("unknown manifest in " + permission);

  if (local == "default") {
    for (const auto& item : manifest->second.default_set) {
      if (item.find(':') != std::string::npos) {
        expand(item, manifests, allowed, depth + 1);  // a set of another manifest
      } else {
        expand(manifest_name + ":allow-" + hyphenated(item), manifests, allowed, depth + 1);
      }
    }
    return;
  }
  if (!local.starts_with("allow-"))
    throw std::runtime_error("only allow- grants are used: " + permission);
  for (const auto& command : manifest->second.commands) {
    if ("allow-" + hyphenated(command) == local) {
      allowed.insert("plugin:" + plugin_of(manifest_name) + "|" + command);
      return;
    }
  }
  throw std::runtime_error("no command for " + permission);
}

// "{a, b, c}": one row of a generated table.
std::string row_of(std::initializer_list<std::string> fields) {
  std::string row = "{";
  for (const auto& field : fields) {
    if (row.size() > 1) row += ", ";
    row += field;
  }
  return row += "}";
}

// The authority is emitted as tables and one loop over them: as straight-line code per entry it
// would be the largest function of the executable.
std::string authority_code(const fs::path& configuration) {
  const auto manifests = read_manifests(configuration / "permissions");
  std::ostringstream tables;
  tables
      << "namespace {\n\n"
         "using Names = std::span<const char* const>;\n"
         "struct ManifestRow {\n  const char* name;\n  Names default_set;\n  Names commands;\n};\n"
         "struct GrantRow {\n  const char* command;\n  Names windows;\n};\n\n";
  const auto names = [&](const std::string& array, const std::vector<std::string>& values) {
    if (values.empty()) return std::string("{}");
    tables << "constexpr const char* " << array << "[] = {";
    for (const auto& value : values) tables << quoted(value) << ", ";
    tables << "};\n";
    return array;
  };
  std::vector<std::string> manifest_rows;
  int index = 0;
  for (const auto& [name, manifest] : manifests) {
    std::vector<std::string> default_set;
    for (const auto& id : manifest.default_set) {
      default_set.push_back(id.find(':') == std::string::npos ? "allow-" + hyphenated(id) : id);
    }
    const std::string prefix = "manifest_" + std::to_string(index++);
    const std::string defaults = names(prefix + "_default", default_set);
    const std::string commands = names(prefix + "_commands", manifest.commands);
    manifest_rows.push_back(row_of({quoted(name), defaults, commands}));
  }

  std::map<std::string, std::vector<std::string>> grants;  // command → window patterns
  for (const auto& entry : fs::directory_iterator(configuration / "capabilities")) {
    if (entry.path().extension() != ".json") continue;
    const json capability = read_json(entry.path());
    if (capability.value("remote", json()).is_object()) {
      throw std::runtime_error("remote capabilities are not supported: " + entry.path().string());
    }
    const auto windows = capability.at("windows").get<std::vector<std::string>>();
    std::set<std::string> allowed;
    for (const auto& permission : capability.at("permissions")) {
      expand(permission.get<std::string>(), manifests, allowed);
    }
    for (const auto& command : allowed) {
      auto& patterns = grants[command];
      patterns.insert(patterns.end(), windows.begin(), windows.end());
    }
  }
  std::map<std::vector<std::string>, std::string> window_lists;  // one array per distinct list
  std::vector<std::string> grant_rows;
  for (const auto& [command, windows] : grants) {
    auto list = window_lists.find(windows);
    if (list == window_lists.end()) {
      const std::string array = "windows_" + std::to_string(window_lists.size());
      list = window_lists.emplace(windows, names(array, windows)).first;
    }
    grant_rows.push_back(row_of({quoted(command), list->second}));
  }

  tables << "\nconstexpr ManifestRow manifest_rows[] = {\n";
  for (const auto& row : manifest_rows) tables << "    " << row << ",\n";
  tables << "};\n\nconstexpr GrantRow grant_rows[] = {\n";
  for (const auto& row : grant_rows) tables << "    " << row << ",\n";
  tables << "};\n\n"
            "std::string hyphenated(std::string_view name) {\n"
            "  std::string out(name);\n"
            "  std::ranges::replace(out, '_', '-');\n"
            "  return out;\n"
            "}\n\n"
            "}  // namespace\n\n";

  tables
      << "framework::CommandAuthority make_command_authority() {\n"
         "  framework::CommandAuthority authority;\n"
         "  for (const ManifestRow& row : manifest_rows) {\n"
         "    framework::PermissionManifest& manifest = authority.manifests[row.name];\n"
         "    manifest.default_set.permissions.assign(row.default_set.begin(), "
         "row.default_set.end());\n"
         "    for (const char* command : row.commands) {\n"
         "      for (const bool allows : {true, false}) {\n"
         "        std::string id = (allows ? \"allow-\" : \"deny-\") + hyphenated(command);\n"
         "        manifest.permissions.emplace(id, framework::PermissionEntry{id, command, "
         "allows});\n"
         "      }\n"
         "    }\n"
         "  }\n"
         "  for (const GrantRow& row : grant_rows) {\n"
         "    authority.allowed_commands[row.command] = {\n"
         "        framework::CommandGrant{true, {row.windows.begin(), row.windows.end()}, {}}};\n"
         "  }\n"
         "  authority.application_permissions = false;\n"
         "  return authority;\n"
         "}\n";
  return tables.str();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: gen_context <configuration-dir> <output.cpp>\n";
    return 2;
  }
  const fs::path configuration = argv[1];
  const json config = read_json(configuration / "norvane.conf.json");
  const auto icons = config.at("bundle").at("icon").get<std::vector<std::string>>();
  const auto icon_path =
      std::ranges::find_if(icons, [](const std::string& p) { return p.ends_with("32x32.png"); });
  if (icon_path == icons.end()) throw std::runtime_error("the bundle icons hold no 32x32.png");
  const Rgba icon = decode_rgba(configuration / *icon_path);

  std::ostringstream out;
  out << "// Generated from configuration/ by gen_context. Do not edit.\n"
         "#include <algorithm>\n#include <span>\n#include <string>\n#include <string_view>\n\n"
         "#include \"lib/generated_context.hpp\"\n\n"
         "namespace norvane {\nnamespace {\n\n"
         "// The default window icon: "
      << icon.width << " by " << icon.height
      << " RGBA pixels, kept in read-only data.\n"
         "alignas(16) constexpr std::uint8_t window_icon_rgba[] = {"
      << byte_list(icon.pixels) << "\n};\n\n}  // namespace\n\n";

  out << authority_code(configuration) << "\n";

  const json& build = config.at("build");
  const json& package = config.at("package");
  out << "framework::AppContext build_context(framework::EmbeddedAssets assets) {\n"
         "  framework::AppConfiguration configuration;\n"
         "  configuration.product_name = std::string("
      << quoted(config.at("productName")) << ");\n  configuration.version = std::string("
      << quoted(config.at("version"))
      << ");\n  configuration.identifier = " << quoted(config.at("identifier")) << ";\n";
  for (const auto& window : config.at("app").at("windows")) out << window_code(window);
  out << "  configuration.dev_url = std::string(" << quoted(build.at("devUrl")) << ");\n"
      << "  configuration.frontend_dist = std::string(" << quoted(build.at("frontendDist"))
      << ");\n"
      << "  configuration.bundle_icons = {";
  for (const auto& path : icons) out << quoted(path) << ", ";
  out << "};\n  configuration.bundle = nlohmann::json::parse(" << quoted(config.at("bundle").dump())
      << ");\n";
  const json plugins = config.value("plugins", json::object());
  for (const auto& [name, settings] : plugins.items()) {
    out << "  configuration.plugins[" << quoted(name) << "] = nlohmann::json::parse("
        << quoted(settings.dump()) << ");\n";
  }
  out << "\n  framework::PackageDetails details;\n"
         "  details.name = "
      << quoted(config.at("productName")) << ";\n"
      << "  details.version = *framework::SemVer::parse(" << quoted(config.at("version")) << ");\n"
      << "  details.authors = " << quoted(package.at("authors")) << ";\n"
      << "  details.description = " << quoted(package.at("description")) << ";\n"
      << "  details.package_name = " << quoted(package.at("packageName")) << ";\n\n"
      << "  return framework::AppContext{\n"
         "      std::move(configuration),\n"
         "      std::move(details),\n"
         "      framework::WindowIcon{window_icon_rgba, "
      << icon.width << ", " << icon.height
      << "},\n"
         "      make_command_authority(),\n"
         "      framework::AssetProvider(std::move(assets)),\n"
         "  };\n}\n\n}  // namespace norvane\n";

  write_if_changed(argv[2], out.str());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "gen_context: " << error.what() << '\n';
  return 1;
}
