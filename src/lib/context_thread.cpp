/*
 * Starts a pthread whose stack size is set through its attributes, then joins it. The body and the
 * name travel to the thread in a `Start` on the caller's stack, which stays valid because the
 * caller joins before returning. The attribute guard destroys the attributes on every return after
 * a successful init.
 */
#include "lib/context_thread.hpp"

#include <pthread.h>

#include <memory>

namespace norvane::detail {

bool run_joined(const char* name, std::size_t stack_bytes, std::function<void()> body) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  struct Destroy {
    void operator()(pthread_attr_t* a) const { pthread_attr_destroy(a); }
  };
  std::unique_ptr<pthread_attr_t, Destroy> guard(&attributes);
  if (pthread_attr_setstacksize(&attributes, stack_bytes) != 0) return false;

  struct Start {
    std::function<void()> body;
    const char* name;
  } start{std::move(body), name};
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attributes,
      [](void* arg) -> void* {
        auto* s = static_cast<Start*>(arg);
        // The naming call's result is ignored, so a name the platform refuses leaves the thread
        // unnamed and the body still runs.
        pthread_setname_np(pthread_self(), s->name);
        s->body();
        return nullptr;
      },
      &start);
  if (created != 0) return false;
  // The join keeps `start` alive until the body is done.
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace norvane::detail
