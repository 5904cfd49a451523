#include "keyring_unlock.hpp"

#include <gio/gio.h>

#include <memory>

namespace norvane::testing {
namespace {

struct Unref {
  void operator()(GVariant* value) const { g_variant_unref(value); }
  void operator()(GDBusConnection* bus) const { g_object_unref(bus); }
};

std::string taken(GError* error) {
  std::string text = error->message;
  g_error_free(error);
  return text;
}

}  // namespace

std::string unlock_login_keyring(const std::string& password) {
  GError* error = nullptr;
  // A connection of its own: the service ties the session to the connection that opened it.
  std::unique_ptr<GDBusConnection, Unref> bus(g_dbus_connection_new_for_address_sync(
      g_getenv("DBUS_SESSION_BUS_ADDRESS"),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error));
  if (!bus) return taken(error);
  std::unique_ptr<GVariant, Unref> opened(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
      "org.freedesktop.Secret.Service", "OpenSession",
      g_variant_new("(sv)", "plain", g_variant_new_string("")), G_VARIANT_TYPE("(vo)"),
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error));
  if (!opened) return taken(error);
  GVariant* output = nullptr;
  const gchar* session = nullptr;
  g_variant_get(opened.get(), "(v&o)", &output, &session);
  g_variant_unref(output);
  GVariant* secret = g_variant_new(
      "(o@ay@ays)", session, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
      g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password.data(), password.size(), 1),
      "text/plain");
  std::unique_ptr<GVariant, Unref> unlocked(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
      "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
      g_variant_new("(o@(oayays))", "/org/freedesktop/secrets/collection/login", secret), nullptr,
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error));
  if (!unlocked) return taken(error);
  return {};
}

}  // namespace norvane::testing
