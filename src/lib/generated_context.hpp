#pragma once
// Entry points of the sources generated at build time from dist/ and configuration/.

#include "framework/app_context.hpp"
#include "framework/embedded_assets.hpp"

namespace norvane {

/// The built front end, compressed, in its stored order.
framework::EmbeddedAssets embedded_assets();

/// The permission manifests and the table of allowed plugin commands.
framework::CommandAuthority make_command_authority();

/// One straight pass over the compiled-in values; takes the asset table whole.
framework::AppContext build_context(framework::EmbeddedAssets assets);

}  // namespace norvane
