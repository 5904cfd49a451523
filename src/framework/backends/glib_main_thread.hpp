#pragma once
// Hands work to the main thread, the one that runs GLib's default main context (GTK's loop).

#include <glib.h>

#include <functional>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::framework {

/// Runs `task` on the main thread at its next turn of the loop. Callable from any thread; the
/// task never runs on the calling thread in place, even when that is the main thread.
inline void on_main_thread(std::function<void()> task) {
  using Task = std::function<void()>;
  const glib::source_ptr source(g_idle_source_new());
  g_source_set_priority(source.get(), G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source.get(),
      [](gpointer data) -> gboolean {
        (*static_cast<Task*>(data))();
        return G_SOURCE_REMOVE;
      },
      new Task(std::move(task)), [](gpointer data) { delete static_cast<Task*>(data); });
  g_source_attach(source.get(), g_main_context_default());
}

}  // namespace norvane::framework
