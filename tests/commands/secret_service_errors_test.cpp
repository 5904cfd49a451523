// How the Secret Service backend reads the errors libsecret and GDBus give it: what the page is
// told, and whether the shared connection is let go.

#include "lib/credentials/secret_service_errors.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <string>

#include "framework/backends/glib_ptr.hpp"

namespace {

using GErrorPtr = norvane::framework::glib::handle<GError, g_error_free>;
using norvane::credentials::CredentialError;
using norvane::credentials::from_gerror;

// A GError given by its domain and code, the kind it must be read as, and whether the shared
// connection must be opened again.
struct GErrorCase {
  const char* name;
  GQuark domain;
  gint code;
  CredentialError::Kind kind;
  bool connect_anew;
};

class FromGErrorTest : public ::testing::TestWithParam<GErrorCase> {};

// Only domain and code decide the reading, so every row uses the same message.
TEST_P(FromGErrorTest, ConnectsAnewOnlyWhenTheServiceIsGone) {
  const auto& c = GetParam();
  // GErrorPtr frees the error with g_error_free when the test ends.
  const GErrorPtr error(g_error_new_literal(c.domain, c.code, "text"));
  const auto read = from_gerror(*error);
  EXPECT_EQ(read.error.kind(), c.kind);
  EXPECT_EQ(read.connect_anew, c.connect_anew);
}

constexpr auto kNoAccess = CredentialError::Kind::no_storage_access;
constexpr auto kFailure = CredentialError::Kind::platform_failure;

// Locked and cancelled calls and refusals from a reachable service keep the connection. A closed
// bus, a disconnect, a name with no owner, an unknown service or no reply all connect anew. A
// missing object and an unmapped remote error read as platform failures.
INSTANTIATE_TEST_SUITE_P(
    Errors, FromGErrorTest,
    ::testing::Values(
        // A dismissed prompt leaves a working connection.
        GErrorCase{"locked", SECRET_ERROR, SECRET_ERROR_IS_LOCKED, kNoAccess, false},
        GErrorCase{"stopped", G_IO_ERROR, G_IO_ERROR_CANCELLED, kNoAccess, false},
        GErrorCase{"no_such_object", SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT, kFailure, false},
        GErrorCase{"unmapped_remote", G_IO_ERROR, G_IO_ERROR_DBUS_ERROR, kFailure, false},
        GErrorCase{"unknown_object", G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT, kNoAccess, false},
        GErrorCase{"access_denied", G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED, kNoAccess, false},
        GErrorCase{"bus_closed", G_IO_ERROR, G_IO_ERROR_CLOSED, kNoAccess, true},
        GErrorCase{"disconnected", G_DBUS_ERROR, G_DBUS_ERROR_DISCONNECTED, kNoAccess, true},
        GErrorCase{"no_owner", G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER, kNoAccess, true},
        GErrorCase{"service_unknown", G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN, kNoAccess, true},
        GErrorCase{"no_reply", G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY, kNoAccess, true}),
    [](const auto& info) { return std::string(info.param.name); });

// GDBus puts the D-Bus error name in front of a remote error's message. The read text keeps only
// the message after that name, behind the access prefix.
TEST(FromGErrorTest, GivesTheRemoteMessageWithoutItsErrorName) {
  const GErrorPtr error(g_error_new_literal(
      G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT,
      "GDBus.Error:org.freedesktop.DBus.Error.UnknownObject: Object does not exist"));
  const auto read = from_gerror(*error);
  EXPECT_EQ(read.error.text(), "Couldn't access platform secure storage: Object does not exist");
}

}  // namespace
