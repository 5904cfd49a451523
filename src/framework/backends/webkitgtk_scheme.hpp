#pragma once
// The application's own scheme in a WebKitGTK web context, served from the embedded assets.

#include <webkit2/webkit2.h>

#include "framework/embedded_assets.hpp"

namespace norvane::framework::app_scheme {

/// Serves the application's scheme in `context` as a secure, CORS-enabled scheme, from the
/// assets that `*assets` points to when a request comes (set before the first page loads).
/// `assets` outlives the context.
void serve(WebKitWebContext* context, const AssetProvider* const* assets);

}  // namespace norvane::framework::app_scheme
