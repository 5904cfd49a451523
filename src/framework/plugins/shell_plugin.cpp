/*
 * Checks and opens http, https, mailto and tel addresses with the system handler, and injects a
 * page script that turns clicks on such links opening a new window into `open` calls. `handle`
 * answers only the `open` command. It validates the address text with `check_openable_address`
 * before `open_with_system_handler` runs, and the response is sent from that call's completion
 * callback.
 */
#include "framework/plugins/shell_plugin.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/address_launcher.hpp"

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

// The refusals built by `refused` start with this text; the unsupported-scheme answer does not.
constexpr std::string_view malformed = "cannot open a malformed address: ";

std::unexpected<std::string> refused(std::string_view reason) {
  return std::unexpected(std::string(malformed) + std::string(reason));
}

// Cast to unsigned char because the <cctype> functions take values of unsigned char or EOF, and a
// negative char would fall outside that.
bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The characters an address may hold as they are; every other one must be percent-encoded.
bool is_address_character(char c) {
  if (std::isalnum(static_cast<unsigned char>(c)) != 0) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

std::string lowercase_scheme(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(address.substr(0, colon));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

// The part after "scheme://" up to the path: [userinfo@]host[:port].
std::expected<void, std::string> check_authority(std::string_view authority) {
  // The last "@" ends the user part, so only what follows it is checked as host and port.
  const auto at = authority.rfind('@');
  std::string_view host_port = at == std::string_view::npos ? authority : authority.substr(at + 1);
  std::string_view port;
  if (host_port.starts_with('[')) {
    const auto close = host_port.find(']');
    if (close == std::string_view::npos) return refused("its IPv6 host is not closed");
    // The bracketed text is only checked to hold hex digits, ":" and ".", not parsed as an
    // address.
    const std::string_view literal = host_port.substr(1, close - 1);
    if (literal.empty() ||
        !std::ranges::all_of(literal, [](char c) { return is_hex(c) || c == ':' || c == '.'; })) {
      return refused("its IPv6 host is not an IPv6 address");
    }
    const std::string_view rest = host_port.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return refused("its IPv6 host is not closed");
    if (!rest.empty()) port = rest.substr(1);
  } else {
    // Without brackets the host runs to the first colon, and everything after that colon is port
    // text, which must then pass the digit check.
    const auto colon = host_port.find(':');
    const std::string_view host = host_port.substr(0, colon);
    if (host.empty()) return refused("it has no host");
    if (host.find_first_of("[]") != std::string_view::npos) {
      return refused("its host holds a bracket outside an IPv6 address");
    }
    if (colon != std::string_view::npos) port = host_port.substr(colon + 1);
  }
  // At most five digits keeps the value below 100000, so the sum cannot overflow before the range
  // test.
  if (!std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }) || port.size() > 5) {
    return refused("its port is not a number");
  }
  // An empty port means the scheme's own; any other must name a port that exists.
  if (!port.empty()) {
    unsigned number = 0;
    for (const char c : port) number = number * 10 + static_cast<unsigned>(c - '0');
    if (number < 1 || number > 65535) return refused("its port is not between 1 and 65535");
  }
  return {};
}

class ShellPlugin final : public Plugin {
 public:
  std::string name() const override { return "shell"; }
  std::string page_script() const override { return link_script; }

  bool handle(std::string_view command, Invocation& call) override {
    if (command != "open") return false;
    const auto path = call.arguments.find("path");
    // A malformed `path` is answered by rejecting the call, and true is still returned because the
    // command was handled.
    if (!call.arguments.is_object() || path == call.arguments.end() || !path->is_string()) {
      call.responder.reject("invalid args `path` for command `open`: expected a string");
      return true;
    }
    const std::string address = path->get<std::string>();
    if (auto openable = check_openable_address(address); !openable) {
      call.responder.reject(openable.error());
      return true;
    }
    open_with_system_handler(
        address, [address, responder = call.responder](std::expected<void, std::string> launched) {
          if (launched) {
            responder.resolve();
          } else {
            responder.reject("cannot open " + address + ": " + launched.error());
          }
        });
    return true;
  }
};

}  // namespace

std::expected<void, std::string> check_openable_address(std::string_view address) {
  // Each byte must be a printable ASCII character from the allowed set; any byte of 0x80 or above
  // is refused as needing percent-encoding.
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return refused("it holds a blank or a control character");
    if (byte >= 0x80 || !is_address_character(c)) {
      return refused("it holds a character that must be percent-encoded");
    }
  }
  for (std::size_t i = address.find('%'); i != std::string_view::npos;
       i = address.find('%', i + 1)) {
    // Needs two hex digits after each "%": "a%2" and "a%zz" are refused, and "a%2F" passes.
    if (i + 2 >= address.size() || !is_hex(address[i + 1]) || !is_hex(address[i + 2])) {
      return refused("a percent escape is not two hex digits");
    }
  }

  const std::string scheme = lowercase_scheme(address);
  const std::string_view rest = address.substr(std::min(address.size(), scheme.size() + 1));
  if (scheme == "http" || scheme == "https") {
    if (!rest.starts_with("//")) return refused("it has no host");
    const std::string_view after_slashes = rest.substr(2);
    return check_authority(after_slashes.substr(0, after_slashes.find_first_of("/?#")));
  }
  if (scheme == "mailto" || scheme == "tel") {
    // Anything after the colon is accepted; only an empty rest is refused.
    if (rest.empty()) return refused("it has nothing after its scheme");
    return {};
  }
  return std::unexpected("only http, https, mailto and tel addresses can be opened");
}

std::unique_ptr<Plugin> make_shell_plugin() { return std::make_unique<ShellPlugin>(); }

}  // namespace norvane::framework
