#pragma once
// A Secret Service that has stopped answering (its daemon stopped or stuck), seen once for every
// call of the process: the first call that gives up on it tells the calls after it, so that no
// caller waits for it again until it answers.

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "lib/credentials/secret_service_errors.hpp"

namespace norvane::credentials {

/// How long one call's requests may wait on the service before it is asked whether it still
/// answers at all. A working service answers in milliseconds, one that the bus starts first within
/// a second or two; the wait for an unlock prompt, where a person types, does not count (see
/// AnswerDeadline::pause).
inline constexpr std::chrono::seconds kServiceAnswerBound{4};
/// How long that question may wait for its answer. A service that is only slow (a busy machine)
/// answers it, and the call goes on waiting; one that does not is given up on.
inline constexpr std::chrono::seconds kServiceAliveCheck{2};

/// The clock of one call's requests: once they have waited kServiceAnswerBound, asks the service
/// a question of its own, and cancels `cancellable` when that gets no answer either. Cancelling
/// only a service that answers nothing keeps libsecret out of its cancellation paths while the
/// service is still at work on the call. Runs a timer thread of its own for the call's lifetime.
class AnswerDeadline {
 public:
  explicit AnswerDeadline(GCancellable* cancellable);
  ~AnswerDeadline();
  AnswerDeadline(const AnswerDeadline&) = delete;
  AnswerDeadline& operator=(const AnswerDeadline&) = delete;

  /// Stops the clock while the call waits for a person at the unlock prompt.
  void pause();
  /// Starts it again, with the whole bound, for the requests after the prompt.
  void resume();
  /// Whether the bound passed and the call's requests were cancelled for it.
  [[nodiscard]] bool passed() const;

 private:
  void run(const std::stop_token& stop);

  GCancellable* cancellable_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::chrono::steady_clock::time_point deadline_;
  bool paused_ = false;
  bool passed_ = false;
  std::jthread timer_;
};

/// The failure every call gets at once while the service has not answered since a call gave up
/// on it; none while it is taken to answer.
[[nodiscard]] std::optional<SecretServiceFailure> service_still_silent();

/// Notes that a call gave up on the service and returns that call's failure. Until the service
/// answers a question again, which a thread of its own waits for, every call is refused at once
/// with the same failure.
[[nodiscard]] SecretServiceFailure gave_up_on_silent_service();

}  // namespace norvane::credentials
