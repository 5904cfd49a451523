#pragma once
// Owning handles for the GLib and libsecret objects the Secret Service backend uses.

#include <glib-object.h>
#include <libsecret/secret.h>

#include <memory>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::credentials::glib {

/// A GObject reference of our own.
template <typename T>
using ObjectPtr = framework::glib::object_ptr<T>;

struct HashTableUnref {
  void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using HashTablePtr = std::unique_ptr<GHashTable, HashTableUnref>;

struct SecretValueUnref {
  void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using SecretValuePtr = std::unique_ptr<SecretValue, SecretValueUnref>;

using StringPtr = framework::glib::string_ptr;

/// Receives a GError from a GLib call: pass `out()` as the GError** argument.
class ErrorSlot {
 public:
  GError** out() { return &raw_; }
  ~ErrorSlot() {
    if (raw_ != nullptr) g_error_free(raw_);
  }
  [[nodiscard]] const GError* get() const { return raw_; }
  explicit operator bool() const { return raw_ != nullptr; }

  ErrorSlot() = default;
  ErrorSlot(const ErrorSlot&) = delete;
  ErrorSlot& operator=(const ErrorSlot&) = delete;

 private:
  GError* raw_ = nullptr;
};

}  // namespace norvane::credentials::glib
