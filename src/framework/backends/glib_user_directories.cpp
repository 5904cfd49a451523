// The user's directories as GLib reads them (the XDG base and user directories).

#include <glib.h>

#include "framework/backends/glib_ptr.hpp"
#include "framework/user_directories.hpp"

namespace norvane::framework::user_directories {
namespace {

struct GlibDirectory {
  Special kind;
  GUserDirectory glib;
};

// Pairs each Special kind with GLib's enum; special() scans it linearly, so a kind that is not
// listed yields nothing.
constexpr GlibDirectory glib_directories[] = {
    {Special::music, G_USER_DIRECTORY_MUSIC},
    {Special::desktop, G_USER_DIRECTORY_DESKTOP},
    {Special::documents, G_USER_DIRECTORY_DOCUMENTS},
    {Special::download, G_USER_DIRECTORY_DOWNLOAD},
    {Special::pictures, G_USER_DIRECTORY_PICTURES},
    {Special::public_share, G_USER_DIRECTORY_PUBLIC_SHARE},
    {Special::templates, G_USER_DIRECTORY_TEMPLATES},
    {Special::videos, G_USER_DIRECTORY_VIDEOS},
};

}  // namespace

std::optional<std::string> special(Special kind) {
  for (const GlibDirectory& directory : glib_directories) {
    if (directory.kind != kind) continue;
    // GLib can return null when that directory is not set up, and that case falls through to
    // nullopt.
    if (const char* path = g_get_user_special_dir(directory.glib)) return path;
  }
  return std::nullopt;
}

// Each of these builds a std::string from the pointer GLib returns; GLib owns that string, so it
// is copied and not freed.
std::string cache() { return g_get_user_cache_dir(); }
std::string config() { return g_get_user_config_dir(); }
std::string data() { return g_get_user_data_dir(); }
std::string home() { return g_get_home_dir(); }
std::string runtime() { return g_get_user_runtime_dir(); }
std::string temp() { return g_get_tmp_dir(); }

std::string current() {
  // g_get_current_dir returns a newly allocated string, so string_ptr frees it after it has been
  // copied into the std::string.
  glib::string_ptr directory(g_get_current_dir());
  return directory.get();
}

}  // namespace norvane::framework::user_directories
