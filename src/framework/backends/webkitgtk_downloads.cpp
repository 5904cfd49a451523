#include "framework/backends/webkitgtk_downloads.hpp"

#include <glib.h>

#include <system_error>

namespace norvane::framework::downloads {
namespace {

bool is_separator_or_control(unsigned char c) {
  return c == '/' || c == '\\' || c < 0x20 || c == 0x7f;
}

// Main thread: WebKit asks once the answer's headers are in, before any byte is written.
gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, gpointer) {
  const std::filesystem::path folder = download_folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path destination = unique_destination(
      folder, safe_file_name(suggested ? suggested : ""),
      [](const std::filesystem::path& candidate) {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored));
      });
  // A file that appears between the check and the write makes the download fail, never
  // replaces that file.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, destination.c_str());
  return TRUE;
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(&on_decide_destination), nullptr);
}

}  // namespace

std::string safe_file_name(std::string_view suggested) {
  std::string name;
  name.reserve(suggested.size());
  for (const char c : suggested)
    name += is_separator_or_control(static_cast<unsigned char>(c)) ? '_' : c;
  const auto start = name.find_first_not_of(". ");
  name = start == std::string::npos ? "" : name.substr(start);
  const auto end = name.find_last_not_of(' ');
  name = end == std::string::npos ? "" : name.substr(0, end + 1);
  return name.empty() ? "download" : name;
}

std::filesystem::path unique_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  const std::filesystem::path first = folder / name;
  if (!exists(first)) return first;
  const std::filesystem::path plain(name);
  const std::string stem = plain.stem().string();
  const std::string extension = plain.extension().string();
  for (unsigned copy = 1;; ++copy) {
    std::filesystem::path candidate =
        folder / (stem + " (" + std::to_string(copy) + ")" + extension);
    if (!exists(candidate)) return candidate;
  }
}

std::filesystem::path download_folder() {
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return std::filesystem::path(downloads && *downloads ? downloads : g_get_home_dir());
}

void handle_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(&on_download_started), nullptr);
}

}  // namespace norvane::framework::downloads
