#include "lib/credentials/secret_service_errors.hpp"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <string>
#include <utility>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::credentials {
namespace {

namespace glib = framework::glib;

bool is_access_failure(const GError& error) {
  if (error.domain == SECRET_ERROR) return error.code == SECRET_ERROR_IS_LOCKED;
  // Local I/O errors mean the bus itself could not be reached; a remote error the bus could not
  // map is the service's own failure.
  if (error.domain == G_IO_ERROR) return error.code != G_IO_ERROR_DBUS_ERROR;
  if (error.domain != G_DBUS_ERROR) return false;
  switch (error.code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_NO_REPLY:
    case G_DBUS_ERROR_TIMEOUT:
    case G_DBUS_ERROR_TIMED_OUT:
    case G_DBUS_ERROR_NO_SERVER:
    case G_DBUS_ERROR_NO_NETWORK:
    case G_DBUS_ERROR_DISCONNECTED:
    case G_DBUS_ERROR_ACCESS_DENIED:
    case G_DBUS_ERROR_AUTH_FAILED:
    case G_DBUS_ERROR_UNKNOWN_OBJECT:
    case G_DBUS_ERROR_UNKNOWN_METHOD:  // gnome-keyring's answer when no keyring can take the item
    case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
    case G_DBUS_ERROR_SPAWN_FORK_FAILED:
    case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
    case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_PERMISSIONS_INVALID:
    case G_DBUS_ERROR_SPAWN_FILE_INVALID:
      return true;
    default:
      return false;
  }
}

bool needs_new_connection(const GError& error) {
  // A stopped call leaves the connection as it was: its requests were dropped on our side only.
  if (error.domain == G_IO_ERROR) return error.code == G_IO_ERROR_CLOSED;
  if (error.domain != G_DBUS_ERROR) return false;
  switch (error.code) {
    case G_DBUS_ERROR_DISCONNECTED:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NO_REPLY:
      return true;
    default:
      return false;
  }
}

}  // namespace

SecretServiceFailure from_gerror(const GError& error) {
  // Remote errors arrive as "GDBus.Error:<name>: <message>"; the page gets the message alone.
  glib::handle<GError, g_error_free> copy(g_error_copy(&error));
  g_dbus_error_strip_remote_error(copy.get());
  std::string text = copy->message != nullptr ? copy->message : "";
  return {is_access_failure(error) ? CredentialError::no_storage_access(std::move(text))
                                   : CredentialError::platform_failure(std::move(text)),
          needs_new_connection(error)};
}

}  // namespace norvane::credentials
