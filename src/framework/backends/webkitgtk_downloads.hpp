#pragma once
// Where the web view's downloads land: the user's Downloads folder, under the page's file name
// made safe and short enough, never over a file that is already there. Only the application's own
// top-level page may start one, and it hears of one that failed.

#include <webkit2/webkit2.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace norvane::framework::downloads {

/// The longest file name the file systems we save to take, in bytes.
inline constexpr std::size_t max_file_name_bytes = 255;

/// The event the page hears when one of its downloads failed, with {fileName, reason}.
inline constexpr std::string_view failed_event = "norvane-download-failed";

/// The page's suggested name as a plain file name: no path separators or control characters,
/// no leading dots or blanks (nothing hidden, nothing that climbs out of the folder), at most
/// `max_file_name_bytes` long with its extension kept; "download" when nothing is left.
std::string safe_file_name(std::string_view suggested);

/// The first of "name.ext", "name (1).ext", "name (2).ext"… in `folder` that `exists` denies;
/// a numbered name is shortened before its number so that it still fits.
std::filesystem::path unique_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& exists);

/// Whether a download may start: the view shows one of the application's own pages (or a file
/// that page made, on its way into the window), and what is downloaded comes from the application
/// (its own address, or a blob of its origin). A frame or page of another origin gets nothing
/// written.
bool started_by_application(std::string_view page_uri, std::string_view source_uri);

/// The user's Downloads folder, else the home folder.
std::filesystem::path download_folder();

/// Sends every download the context starts to `download_folder()`, refusing those that
/// `started_by_application` does not allow. Main thread.
void handle_downloads(WebKitWebContext* context);

/// Keeps the view on its page when a generated file would be shown in it instead of saved: the
/// file is saved. Main thread.
void keep_files_out_of_the_view(WebKitWebView* view);

}  // namespace norvane::framework::downloads
