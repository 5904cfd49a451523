/*
 * Works out a page's origin and whether it is one of the application's own pages, and routes
 * command calls. dispatch wraps route, so a call whose command throws is still rejected. route
 * checks the command against the authority, then reads the arguments once. Finally it hands the
 * call to a plugin named in the command, or to the application's handler.
 */
#include "framework/bridge.hpp"

#include <utility>

#include "framework/scheme.hpp"

namespace norvane::framework {

std::string origin_of(std::string_view uri) {
  const auto scheme_end = uri.find("://");
  if (scheme_end == std::string_view::npos) return {};
  const auto host_end = uri.find_first_of("/?#", scheme_end + 3);
  return std::string(uri.substr(0, host_end));
}

bool is_application_page(std::string_view page_uri) {
  return origin_of(page_uri) == application_origin;
}

void CommandBridge::dispatch(Invocation call) const {
  // The responder is copied before the call is moved into route, so that the catch blocks can
  // still answer.
  const Responder responder = call.responder;
  try {
    route(std::move(call));
  } catch (const std::exception& error) {
    responder.reject(error.what());  // a throwing command still answers its call once
  } catch (...) {
    responder.reject("command failed");
  }
}

void CommandBridge::route(Invocation call) const {
  const std::string not_found = "Command " + call.command + " not found";
  const CallerIdentity caller{call.window_label, is_application_page(call.origin)};
  if (auto allowed = authority_.check(call.command, caller); !allowed) {
    call.responder.reject(allowed.error());
    return;
  }
  if (call.read_arguments) {
    // std::exchange clears read_arguments before it runs, so the arguments are read exactly once.
    auto arguments = std::exchange(call.read_arguments, nullptr)();
    if (!arguments) {
      call.responder.reject("invalid args for command `" + call.command +
                            "`: " + arguments.error());
      return;
    }
    call.arguments = std::move(*arguments);
  }

  constexpr std::string_view prefix = "plugin:";
  if (!call.command.starts_with(prefix)) {
    const Responder responder = call.responder;
    // The responder is copied because the handler may take the call over. A missing handler, or
    // one that returns false, rejects the call as not found.
    if (!app_handler_ || !app_handler_(call)) responder.reject(not_found);
    return;
  }

  const std::string_view rest = std::string_view(call.command).substr(prefix.size());
  const auto bar = rest.find('|');
  // A plugin command has the form "plugin:name|command": "plugin:store|get" goes to the plugin
  // named store as "get". A command without a bar, or with an unknown name, is rejected as not
  // found.
  if (bar != std::string_view::npos) {
    const std::string_view plugin_name = rest.substr(0, bar);
    const std::string command(rest.substr(bar + 1));
    for (Plugin* plugin : plugins_) {
      if (plugin->name() != plugin_name) continue;
      const Responder responder = call.responder;
      if (!plugin->handle(command, call)) responder.reject(not_found);
      return;
    }
  }
  call.responder.reject(not_found);
}

}  // namespace norvane::framework
