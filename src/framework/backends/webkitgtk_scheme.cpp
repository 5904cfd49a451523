/*
 * Registers the application's scheme on a web context and answers each request from an asset
 * provider. The request's path goes to serve_asset, and the status, content type, headers and body
 * it returns become one WebKit response. The provider is reached through a pointer to a pointer on
 * every request, so it can be set after the scheme is registered.
 */
#include "framework/backends/webkitgtk_scheme.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/asset_protocol.hpp"
#include "framework/backends/glib_ptr.hpp"
#include "framework/scheme.hpp"

namespace norvane::framework::app_scheme {
namespace {

void answer_request(WebKitURISchemeRequest* request, gpointer assets) {
  // The user data is the address of the provider pointer, not the provider. It is read again on
  // each request, so the provider has to be set before the first request arrives.
  const auto* provider = *static_cast<const AssetProvider* const*>(assets);
  const char* path = webkit_uri_scheme_request_get_path(request);
  // A request without a path is served as the root "/".
  AssetResponse answer = serve_asset(*provider, path ? path : "/", application_origin);

  // The stream takes the decompressed bytes over as they are: no copy of the main script.
  const gsize size = answer.body.size();
  // The body vector moves to the heap so that the GBytes can own it; the free function deletes it
  // when the bytes are released. The size is read before the move, because the moved-from body is
  // left empty.
  auto* body = new std::vector<std::uint8_t>(std::move(answer.body));
  const glib::bytes_ptr bytes(g_bytes_new_with_free_func(
      body->data(), size,
      [](gpointer owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, body));
  glib::object_ptr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  glib::object_ptr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void serve(WebKitWebContext* context, const AssetProvider* const* assets) {
  const std::string scheme(application_scheme);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), &answer_request,
                                         const_cast<const AssetProvider**>(assets), nullptr);
}

}  // namespace norvane::framework::app_scheme
