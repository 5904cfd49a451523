#pragma once
// Owning handles for GLib objects and strings, so no path forgets an unref.

#include <glib-object.h>

#include <memory>

namespace norvane::framework::glib {

struct ObjectUnref {
  void operator()(gpointer object) const {
    if (object) g_object_unref(object);
  }
};
template <typename T>
using object_ptr = std::unique_ptr<T, ObjectUnref>;

struct Free {
  void operator()(gpointer memory) const { g_free(memory); }
};
using string_ptr = std::unique_ptr<gchar, Free>;

struct ErrorFree {
  void operator()(GError* error) const {
    if (error) g_error_free(error);
  }
};
using error_ptr = std::unique_ptr<GError, ErrorFree>;

}  // namespace norvane::framework::glib
