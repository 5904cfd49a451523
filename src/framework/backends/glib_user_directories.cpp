// The user's directories as GLib reads them (the XDG base and user directories).

#include <glib.h>

#include "framework/backends/glib_ptr.hpp"
#include "framework/user_directories.hpp"

namespace norvane::framework::user_directories {
namespace {

GUserDirectory glib_directory(Special kind) {
  switch (kind) {
    case Special::music:
      return G_USER_DIRECTORY_MUSIC;
    case Special::desktop:
      return G_USER_DIRECTORY_DESKTOP;
    case Special::documents:
      return G_USER_DIRECTORY_DOCUMENTS;
    case Special::download:
      return G_USER_DIRECTORY_DOWNLOAD;
    case Special::pictures:
      return G_USER_DIRECTORY_PICTURES;
    case Special::public_share:
      return G_USER_DIRECTORY_PUBLIC_SHARE;
    case Special::templates:
      return G_USER_DIRECTORY_TEMPLATES;
    case Special::videos:
      return G_USER_DIRECTORY_VIDEOS;
  }
  return G_USER_N_DIRECTORIES;
}

}  // namespace

std::optional<std::string> special(Special kind) {
  const GUserDirectory directory = glib_directory(kind);
  const char* path =
      directory == G_USER_N_DIRECTORIES ? nullptr : g_get_user_special_dir(directory);
  if (!path) return std::nullopt;
  return path;
}

std::string cache() { return g_get_user_cache_dir(); }
std::string config() { return g_get_user_config_dir(); }
std::string data() { return g_get_user_data_dir(); }
std::string home() { return g_get_home_dir(); }
std::string runtime() { return g_get_user_runtime_dir(); }
std::string temp() { return g_get_tmp_dir(); }

std::string current() {
  glib::string_ptr directory(g_get_current_dir());
  return directory.get();
}

}  // namespace norvane::framework::user_directories
