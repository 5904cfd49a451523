#include "lib/credentials/secret_service_silence.hpp"

#include <string>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::credentials {
namespace {

namespace glib = framework::glib;

using Clock = std::chrono::steady_clock;

struct Silence {
  std::mutex mutex;
  bool silent = false;    // a call gave up, and the service has not answered since
  bool watching = false;  // a thread waits for the service's next answer
};

Silence& silence() {
  // Never destroyed: at exit the watch may still wait on the service.
  static auto* const state = new Silence;
  return *state;
}

SecretServiceFailure silent_service() {
  return {CredentialError::no_storage_access(
              "The credential store did not answer within " +
              std::to_string((kServiceAnswerBound + kServiceAliveCheck).count()) + " seconds"),
          false};
}

/// Asks the service one question that needs neither an unlock nor a session; true when any
/// answer came within `timeout_ms` (an error too: the service, or the bus for it, spoke).
bool service_answers(int timeout_ms) {
  glib::ErrorSlot error;
  glib::object_ptr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
  if (!bus) return true;
  glib::ErrorSlot call_error;
  glib::variant_ptr reply(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
      "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.Secret.Service", "Collections"), nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, timeout_ms, nullptr, call_error.out()));
  return !(call_error && g_error_matches(call_error.get(), G_IO_ERROR, G_IO_ERROR_TIMED_OUT));
}

/// Waits as long as it takes for the service to answer again; then the next call may try it.
void watch_for_answer() {
  service_answers(G_MAXINT);
  Silence& state = silence();
  const std::lock_guard lock(state.mutex);
  state.silent = false;
  state.watching = false;
}

}  // namespace

AnswerDeadline::AnswerDeadline(GCancellable* cancellable)
    : cancellable_(cancellable),
      deadline_(Clock::now() + kServiceAnswerBound),
      timer_([this](const std::stop_token& stop) { run(stop); }) {}

AnswerDeadline::~AnswerDeadline() {
  timer_.request_stop();
  timer_.join();
}

void AnswerDeadline::pause() {
  {
    const std::lock_guard lock(mutex_);
    paused_ = true;
  }
  changed_.notify_all();
}

void AnswerDeadline::resume() {
  {
    const std::lock_guard lock(mutex_);
    paused_ = false;
    deadline_ = Clock::now() + kServiceAnswerBound;
  }
  changed_.notify_all();
}

bool AnswerDeadline::passed() const {
  const std::lock_guard lock(mutex_);
  return passed_;
}

void AnswerDeadline::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (paused_) {
      changed_.wait(lock, stop, [this] { return !paused_; });
      continue;
    }
    const Clock::time_point deadline = deadline_;
    changed_.wait_until(lock, stop, deadline, [&] { return paused_ || deadline_ != deadline; });
    if (stop.stop_requested() || paused_ || Clock::now() < deadline_) continue;
    lock.unlock();
    const bool answers =
        service_answers(static_cast<int>(std::chrono::milliseconds(kServiceAliveCheck).count()));
    lock.lock();
    if (stop.stop_requested() || paused_ || deadline_ != deadline) continue;
    if (answers) {
      deadline_ = Clock::now() + kServiceAnswerBound;
      continue;
    }
    passed_ = true;
    g_cancellable_cancel(cancellable_);
    return;
  }
}

std::optional<SecretServiceFailure> service_still_silent() {
  Silence& state = silence();
  const std::lock_guard lock(state.mutex);
  if (!state.silent) return std::nullopt;
  return silent_service();
}

SecretServiceFailure gave_up_on_silent_service() {
  Silence& state = silence();
  const std::lock_guard lock(state.mutex);
  state.silent = true;
  if (!state.watching) {
    state.watching = true;
    std::thread(watch_for_answer).detach();
  }
  return silent_service();
}

}  // namespace norvane::credentials
