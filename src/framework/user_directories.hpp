#pragma once
// The user's directories as the platform knows them, seen through one small interface. The build
// links exactly one backend (GLib's: backends/glib_user_directories.cpp).

#include <optional>
#include <string>

namespace norvane::framework::user_directories {

/// The directories the user may have named for kinds of files (the XDG user directories).
enum class Special {
  music,
  desktop,
  documents,
  download,
  pictures,
  public_share,
  templates,
  videos
};

/// The user's directory for `kind`; none when the user has none.
std::optional<std::string> special(Special kind);

std::string cache();
std::string config();
std::string data();
std::string home();
std::string runtime();
std::string temp();
/// The process's working directory.
std::string current();

}  // namespace norvane::framework::user_directories
