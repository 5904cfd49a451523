#include "framework/backends/webkitgtk_downloads.hpp"

#include <glib.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "framework/backends/glib_ptr.hpp"
#include "framework/bridge.hpp"

namespace norvane::framework::downloads {
namespace {

// Marks a download the host refused itself, so that its cancellation is not reported as a
// failure.
constexpr const char* refused_mark = "norvane-refused";

/// The length of the UTF-8 sequence that starts with `lead`, or 0 when `lead` starts none.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

/// `text` cut to at most `bytes`, never inside a character.
std::string_view cut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

/// A name's stem and extension ("label" and ".pdf"); an extension too long to be one is part of
/// the stem.
std::pair<std::string_view, std::string_view> split_extension(std::string_view name) {
  constexpr std::size_t longest_extension = 16;
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name.size() - dot > longest_extension) {
    return {name, {}};
  }
  return {name.substr(0, dot), name.substr(dot)};
}

/// stem + middle + extension, the stem shortened so that the whole fits a file name.
std::string fitted(std::string_view stem, std::string_view middle, std::string_view extension) {
  const std::size_t room = max_file_name_bytes - middle.size() - extension.size();
  return std::string(cut(stem, room)).append(middle).append(extension);
}

/// One of the application's own addresses, or a file its page made (a blob of its origin).
bool of_application(std::string_view uri) {
  constexpr std::string_view blob = "blob:";
  if (uri.starts_with(blob)) uri.remove_prefix(blob.size());
  return is_application_page(uri);
}

void report_failure(WebKitDownload* download, const GError* error) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  const char* page = view ? webkit_web_view_get_uri(view) : nullptr;
  if (!page || !of_application(page)) return;
  const char* destination = webkit_download_get_destination(download);
  glib::string_ptr name(destination ? g_path_get_basename(destination) : nullptr);
  const nlohmann::json detail = {{"fileName", name ? name.get() : ""},
                                 {"reason", error && error->message ? error->message : ""}};
  const std::string script =
      "window.dispatchEvent(new CustomEvent(" + nlohmann::json(failed_event).dump() +
      ", { detail: " + detail.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
      " }));";
  webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
  if (g_object_get_data(G_OBJECT(download), refused_mark)) return;
  report_failure(download, error);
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
  WebKitWebView* view = webkit_download_get_web_view(download);
  const char* page = view ? webkit_web_view_get_uri(view) : nullptr;
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* source = request ? webkit_uri_request_get_uri(request) : nullptr;
  if (!started_by_application(page ? page : "", source ? source : "")) {
    g_object_set_data(G_OBJECT(download), refused_mark, GINT_TO_POINTER(1));
    webkit_download_cancel(download);
    return;
  }
  g_signal_connect(download, "decide-destination", G_CALLBACK(&on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(&on_failed), nullptr);
}

// Main thread. A file the page made, given to the window to show instead of to save (the web view
// does so when the page's name for it is one it will not use), is saved instead: the window
// keeps the application, which has no way back from a file shown in its place.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* response_decision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response_decision)) {
    return FALSE;
  }
  WebKitURIRequest* request = webkit_response_policy_decision_get_request(response_decision);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  if (!uri || !g_str_has_prefix(uri, "blob:")) return FALSE;
  webkit_policy_decision_download(decision);
  return TRUE;
}

}  // namespace

std::string safe_file_name(std::string_view suggested) {
  std::string name;
  name.reserve(suggested.size());
  for (std::size_t i = 0; i < suggested.size();) {
    const auto lead = static_cast<unsigned char>(suggested[i]);
    std::size_t length = sequence_length(lead);
    bool valid = length > 0 && i + length <= suggested.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(suggested[i + k]) & 0xC0) == 0x80;
    }
    if (!valid) length = 1;
    // C0 and C1 controls, DEL, separators and bytes that are no text all become "_".
    const bool control =
        lead < 0x20 || lead == 0x7F ||
        (length == 2 && lead == 0xC2 && static_cast<unsigned char>(suggested[i + 1]) < 0xA0);
    if (!valid || control || lead == '/' || lead == '\\') {
      name += '_';
    } else {
      name.append(suggested.substr(i, length));
    }
    i += length;
  }
  const auto start = name.find_first_not_of(". ");
  name = start == std::string::npos ? "" : name.substr(start);
  const auto end = name.find_last_not_of(' ');
  name = end == std::string::npos ? "" : name.substr(0, end + 1);
  if (name.empty()) return "download";
  const auto [stem, extension] = split_extension(name);
  return fitted(stem, "", extension);
}

std::filesystem::path unique_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  const std::filesystem::path first = folder / name;
  if (!exists(first)) return first;
  const auto [stem, extension] = split_extension(name);
  for (unsigned copy = 1;; ++copy) {
    std::filesystem::path candidate =
        folder / fitted(stem, " (" + std::to_string(copy) + ")", extension);
    if (!exists(candidate)) return candidate;
  }
}

bool started_by_application(std::string_view page_uri, std::string_view source_uri) {
  // While a file the page made is on its way into the window, the view already names it.
  return of_application(page_uri) && of_application(source_uri);
}

std::filesystem::path download_folder() {
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return std::filesystem::path(downloads && *downloads ? downloads : g_get_home_dir());
}

void handle_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(&on_download_started), nullptr);
}

void keep_files_out_of_the_view(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(&on_decide_policy), nullptr);
}

}  // namespace norvane::framework::downloads
