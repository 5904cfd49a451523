#pragma once
// Routes each command call of a page: authority check, then a plugin or the application's
// handler, and answers every call exactly once.

#include <memory>
#include <vector>

#include "framework/command_authority.hpp"
#include "framework/invocation.hpp"
#include "framework/plugin.hpp"

namespace norvane::framework {

/// True when `page_uri` is one of the application's own pages (served from the asset table).
bool is_application_page(std::string_view page_uri);

/// The origin ("scheme://host[:port]") of an address, or empty.
std::string origin_of(std::string_view uri);

class CommandBridge {
 public:
  CommandBridge(const CommandAuthority& authority, std::vector<Plugin*> plugins,
                CommandHandler app_handler)
      : authority_(authority), plugins_(std::move(plugins)), app_handler_(std::move(app_handler)) {}

  /// Main thread. `call.origin` must come from the web view's loaded page, never the message.
  void dispatch(Invocation call) const;

 private:
  void route(Invocation call) const;

  const CommandAuthority& authority_;
  std::vector<Plugin*> plugins_;
  CommandHandler app_handler_;
};

}  // namespace norvane::framework
