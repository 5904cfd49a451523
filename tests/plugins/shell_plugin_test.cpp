// Which addresses the shell plugin hands to the system, and the text of each refusal.

#include "framework/plugins/shell_plugin.hpp"

#include <gtest/gtest.h>

#include <string>

using norvane::framework::check_openable_address;

namespace {

// Every syntax refusal starts with this prefix; the scheme refusal below has a text of its own.
const std::string malformed = "cannot open a malformed address: ";
const std::string blank = malformed + "it holds a blank or a control character";
const std::string escape = malformed + "a percent escape is not two hex digits";
const std::string no_host = malformed + "it has no host";

TEST(ShellOpen, LetsWellFormedAddressesThrough) {
  // Accepted: an upper-case scheme, bracketed IPv6 hosts, ports at both ends of 1 to 65535, an
  // empty port after the colon, user info before the host, and mailto and tel addresses.
  for (const char* address :
       {"https://example.com", "http://127.0.0.1:8080/a?b=c#d", "HTTPS://EXAMPLE.COM/%20x",
        "https://[::1]:443/", "https://[2001:db8::7]/", "https://example.com:65535/",
        "https://example.com:1/", "https://example.com:/", "https://user@shop.example/receipts",
        "mailto:owner@shop.example?subject=Stock%20count", "tel:+2348012345678"}) {
    // The result converts to true on success and offers `error()` on failure.
    EXPECT_TRUE(check_openable_address(address)) << address;
  }
}

TEST(ShellOpen, RefusesMalformedAddressesWithWhatIsWrong) {
  struct Case {
    std::string address;
    std::string text;
  };
  // The expected texts fix details: five digits out of range (`99999`) get the range message, six
  // digits get "not a number", all-zero digits parse as 0, and a missing `//` after `https:` means
  // no host.
  const Case cases[] = {
      {"https://exa mple.com/", blank},
      {" https://example.com", blank},
      {"https://example.com/\n", blank},
      {"https://example.com/\t", blank},
      {std::string("https://example.com/\0.evil", 26), blank},  // never opened cut at the NUL
      {"https://example.com/\x7F", blank},
      {"https://example.com/ñ", malformed + "it holds a character that must be percent-encoded"},
      {"https://example.com/<script>",
       malformed + "it holds a character that must be percent-encoded"},
      {"https://example.com/%zz", escape},
      {"https://example.com/%4", escape},
      {"https://example.com/100%", escape},
      {"https://[::1/", malformed + "its IPv6 host is not closed"},
      {"https://[::1", malformed + "its IPv6 host is not closed"},
      {"https://[::1]x/", malformed + "its IPv6 host is not closed"},
      {"https://[example.com]/", malformed + "its IPv6 host is not an IPv6 address"},
      {"https://exa[mple.com/", malformed + "its host holds a bracket outside an IPv6 address"},
      {"http:///path", no_host},
      {"https://", no_host},
      {"https:example.com", no_host},
      {"https://:443/", no_host},
      {"https://user@/", no_host},
      {"https://example.com:44x/", malformed + "its port is not a number"},
      {"https://example.com:443443/", malformed + "its port is not a number"},
      {"https://example.com:99999/", malformed + "its port is not between 1 and 65535"},
      {"https://example.com:65536/", malformed + "its port is not between 1 and 65535"},
      {"https://example.com:0/", malformed + "its port is not between 1 and 65535"},
      {"https://[::1]:00000/", malformed + "its port is not between 1 and 65535"},
      {"mailto:", malformed + "it has nothing after its scheme"},
      {"tel:", malformed + "it has nothing after its scheme"},
      {"", "only http, https, mailto and tel addresses can be opened"},
      {"ftp://example.com/", "only http, https, mailto and tel addresses can be opened"},
      {"javascript:alert(1)", "only http, https, mailto and tel addresses can be opened"},
      {"file:///etc/passwd", "only http, https, mailto and tel addresses can be opened"},
      {"example.com", "only http, https, mailto and tel addresses can be opened"},
  };
  for (const auto& c : cases) {
    const auto checked = check_openable_address(c.address);
    // Stops the case at once, because `error()` is only meaningful when the check failed.
    ASSERT_FALSE(checked) << c.address;
    EXPECT_EQ(checked.error(), c.text) << c.address;
  }
}

}  // namespace
