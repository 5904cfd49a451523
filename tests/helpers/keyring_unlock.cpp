/*
 * Unlocks the login keyring through the Secret Service over a D-Bus connection of its own. It
 * opens a plain session, binds the password to that session as a secret, and passes it to
 * gnome-keyring's master-password unlock for the login collection. Each step stops at the first
 * failure and returns that GError's message, and an empty string means the unlock succeeded.
 */
#include "keyring_unlock.hpp"

#include <gio/gio.h>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::testing {

namespace glib = framework::glib;

std::string unlock_login_keyring(const std::string& password) {
  glib::ErrorSlot error;
  // A connection of its own: the service ties the session to the connection that opened it.
  glib::object_ptr<GDBusConnection> bus(g_dbus_connection_new_for_address_sync(
      g_getenv("DBUS_SESSION_BUS_ADDRESS"),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, error.out()));
  if (!bus) return error->message;
  glib::variant_ptr opened(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
      "org.freedesktop.Secret.Service", "OpenSession",
      g_variant_new("(sv)", "plain", g_variant_new_string("")), G_VARIANT_TYPE("(vo)"),
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.out()));
  if (!opened) return error->message;
  GVariant* output = nullptr;
  const gchar* session = nullptr;
  // The &o form borrows the session path from opened, so opened must outlive its use below; the v
  // part is a new reference, handed to unused_output to free.
  g_variant_get(opened.get(), "(v&o)", &output, &session);
  const glib::variant_ptr unused_output(output);
  // The secret is the session path, empty parameters for the plain algorithm, the password's bytes
  // and a content type.
  GVariant* secret = g_variant_new(
      "(o@ay@ays)", session, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
      g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password.data(), password.size(), 1),
      "text/plain");
  glib::variant_ptr unlocked(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
      "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
      g_variant_new("(o@(oayays))", "/org/freedesktop/secrets/collection/login", secret), nullptr,
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.out()));
  if (!unlocked) return error->message;
  return {};
}

}  // namespace norvane::testing
