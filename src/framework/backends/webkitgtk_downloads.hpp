#pragma once
// Where the web view's downloads land: the user's Downloads folder, under the page's file name
// made safe, never over a file that is already there.

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace norvane::framework::downloads {

/// The page's suggested name as a plain file name: no path separators or control characters,
/// no leading dots or blanks (nothing hidden, nothing that climbs out of the folder);
/// "download" when nothing is left.
std::string safe_file_name(std::string_view suggested);

/// The first of "name.ext", "name (1).ext", "name (2).ext"… in `folder` that `exists` denies.
std::filesystem::path unique_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& exists);

/// The user's Downloads folder, else the home folder.
std::filesystem::path download_folder();

/// Sends every download the context starts to `download_folder()`. Main thread.
void handle_downloads(WebKitWebContext* context);

}  // namespace norvane::framework::downloads
