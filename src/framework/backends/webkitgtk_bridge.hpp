#pragma once
// The command bridge of a WebKitGTK window: the page's side of it in every frame, the token that
// tells the application's own pages from any other content, and script messages read as calls.

#include <webkit2/webkit2.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/backends/glib_ptr.hpp"
#include "framework/invocation.hpp"

namespace norvane::framework::page_bridge {

/// 128 random bits, in hex: what the page's own bridge proves itself with.
std::string random_token();

/// Receives each script message of the window's pages, with the data given below.
using MessageHandler = gboolean (*)(WebKitUserContentManager*, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer data);

/// The scripts of a window's web view: the bridge with `token` and then `page_scripts` in the
/// application's own top-level pages, a bridge whose calls the authority refuses in every other
/// frame, and the page's messages handed to `on_message`.
glib::object_ptr<WebKitUserContentManager> content_manager(
    const std::string& token, const std::vector<std::string>& page_scripts,
    MessageHandler on_message, gpointer data);

/// Main thread, while `message` is being delivered. The call it makes, answered through `reply`:
/// from `page_uri` when it carries `token`, else from no origin, so that the authority refuses it
/// whatever it asks for. Its arguments are read only once the authority has let it through. None
/// when the message is no call at all; the page has had its answer then.
std::optional<Invocation> call_of(JSCValue* message, WebKitScriptMessageReply* reply,
                                  std::string_view token, std::string_view page_uri);

}  // namespace norvane::framework::page_bridge
