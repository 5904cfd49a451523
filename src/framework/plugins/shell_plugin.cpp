#include "framework/plugins/shell_plugin.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::framework {
namespace {

// Sends a click on a link that opens a new window to `open`, when it leads to an address the
// system should handle; anything else behaves as the page would without the plugin.
constexpr const char* link_script = R"JS(
(() => {
  const openable = /^(https?:|mailto:|tel:)/i;
  document.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0) return;
    const link = event.target instanceof Element ? event.target.closest('a[href]') : null;
    if (!link || link.target !== '_blank' || !openable.test(link.href)) return;
    if (!window.__NORVANE_BRIDGE__) return;
    event.preventDefault();
    window.__NORVANE_BRIDGE__.invoke('plugin:shell|open', { path: link.href }).catch(() => {});
  });
})();
)JS";

std::string lowercase_scheme(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(address.substr(0, colon));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

class ShellPlugin final : public Plugin {
 public:
  std::string name() const override { return "shell"; }
  std::string page_script() const override { return link_script; }

  bool handle(std::string_view command, Invocation& call) override {
    if (command != "open") return false;
    const auto path = call.arguments.find("path");
    if (path == call.arguments.end() || !path->is_string()) {
      call.responder.reject("invalid args `path` for command `open`: expected a string");
      return true;
    }
    const std::string address = path->get<std::string>();
    if (!is_openable_address(address)) {
      call.responder.reject("only http, https, mailto and tel addresses can be opened");
      return true;
    }
    GError* raw_error = nullptr;
    g_app_info_launch_default_for_uri(address.c_str(), nullptr, &raw_error);
    glib::error_ptr error(raw_error);
    if (error) {
      call.responder.reject(std::string("cannot open ") + address + ": " + error->message);
    } else {
      call.responder.resolve();
    }
    return true;
  }
};

}  // namespace

bool is_openable_address(std::string_view address) {
  const std::string scheme = lowercase_scheme(address);
  if (scheme == "http" || scheme == "https") {
    return address.size() > scheme.size() + 3 && address.substr(scheme.size(), 3) == "://";
  }
  if (scheme == "mailto" || scheme == "tel") return address.size() > scheme.size() + 1;
  return false;
}

std::unique_ptr<Plugin> make_shell_plugin() { return std::make_unique<ShellPlugin>(); }

}  // namespace norvane::framework
