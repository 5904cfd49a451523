#pragma once
// Owning handles for GLib values and the libraries built on it (GIO, WebKit, libsecret), and the
// one way to receive a GError, so that no path forgets an unref.

#include <glib-object.h>

#include <memory>

namespace norvane::framework::glib {

/// Lets go of a `T` with `release` (g_bytes_unref, webkit_user_script_unref, ...).
template <typename T, auto release>
struct Release {
  void operator()(T* value) const {
    if (value) release(value);
  }
};
/// Owns one reference to a `T` that `release` lets go of.
template <typename T, auto release>
using handle = std::unique_ptr<T, Release<T, release>>;

/// A GObject reference of our own.
template <typename T>
using object_ptr = std::unique_ptr<T, Release<void, g_object_unref>>;

using string_ptr = handle<gchar, g_free>;
using bytes_ptr = handle<GBytes, g_bytes_unref>;
using variant_ptr = handle<GVariant, g_variant_unref>;
using hash_table_ptr = handle<GHashTable, g_hash_table_unref>;
using source_ptr = handle<GSource, g_source_unref>;

/// Receives a GError from a GLib call: pass `out()` as the GError** argument.
class ErrorSlot {
 public:
  ErrorSlot() = default;
  ErrorSlot(const ErrorSlot&) = delete;
  ErrorSlot& operator=(const ErrorSlot&) = delete;
  ~ErrorSlot() {
    if (raw_ != nullptr) g_error_free(raw_);
  }

  GError** out() { return &raw_; }
  [[nodiscard]] const GError* get() const { return raw_; }
  const GError* operator->() const { return raw_; }
  explicit operator bool() const { return raw_ != nullptr; }

 private:
  GError* raw_ = nullptr;
};

}  // namespace norvane::framework::glib
