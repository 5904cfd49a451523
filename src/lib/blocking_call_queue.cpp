/*
 * Runs the submitted jobs on one worker thread while a watchdog thread bounds how long each job
 * runs. Both threads share one deque guarded by `mutex_`. Its front is the running call and stays
 * in place until the worker has answered it. The worker stamps the front's deadline, runs the job
 * without the lock, answers, and only then pops. Every change to the deque, a deadline or
 * `closing_` is followed by `changed_.notify_all()`, and each waiting thread re-checks its
 * condition after waking.
 */
#include "lib/blocking_call_queue.hpp"

#include <exception>
#include <optional>

namespace norvane {

using Clock = std::chrono::steady_clock;

// Held through `shared_ptr`, so the watchdog can keep a call alive while it rejects it, even if
// the worker pops it meanwhile.
struct BlockingCallQueue::Call {
  Job job;
  framework::Responder responder;
  std::optional<Clock::time_point> deadline;  // set when the job starts
  std::stop_source stop;
  bool timed_out = false;
};

namespace {

void answer(const framework::Responder& responder, const BlockingCallQueue::Answer& answer) {
  if (answer) {
    responder.resolve(*answer);
  } else {
    responder.reject(answer.error());
  }
}

}  // namespace

BlockingCallQueue::BlockingCallQueue(std::chrono::milliseconds bound, std::string timeout_text)
    : bound_(bound),
      timeout_text_(std::move(timeout_text)),
      worker_([this] { run_jobs(); }),
      watchdog_([this] { enforce_bound(); }) {}

BlockingCallQueue::~BlockingCallQueue() {
  {
    std::unique_lock lock(mutex_);
    // Blocks until the worker has answered and popped every call, queued ones included, so the
    // threads are only told to close once nothing is pending.
    changed_.wait(lock, [this] { return calls_.empty(); });
    closing_ = true;
  }
  changed_.notify_all();
  worker_.join();
  watchdog_.join();
}

void BlockingCallQueue::submit(Job job, framework::Responder responder) {
  auto call = std::make_shared<Call>();
  call->job = std::move(job);
  call->responder = std::move(responder);
  {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  changed_.notify_all();
}

void BlockingCallQueue::run_jobs() {
  for (;;) {
    std::shared_ptr<Call> call;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return closing_ || !calls_.empty(); });
      // The worker stops only once closing is set and nothing is queued.
      if (calls_.empty()) return;
      call = calls_.front();
      // The clock starts when the job starts, not at submission. With a 30 s bound, a call that
      // waited 10 s behind another still gets its full 30 s.
      call->deadline = Clock::now() + bound_;
    }
    changed_.notify_all();  // the watchdog starts the call's clock
    Answer result;
    try {
      // The job runs unlocked, so `submit` and the watchdog are not held up by a slow store.
      result = call->job(call->stop.get_token());
    } catch (const std::exception& error) {
      result = std::unexpected(std::string(error.what()));
    }
    answer(call->responder, result);
    {
      const std::lock_guard lock(mutex_);
      // Popping after the answer keeps the running call at the front, where the watchdog looks for
      // it.
      calls_.pop_front();
    }
    changed_.notify_all();
  }
}

void BlockingCallQueue::enforce_bound() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (closing_) return;
    // Only the running call, the first, is on the clock.
    if (calls_.empty() || !calls_.front()->deadline || calls_.front()->timed_out) {
      // Nothing is running, its clock has not started, or it has already been rejected, so the
      // watchdog waits for the next change.
      changed_.wait(lock);
      continue;
    }
    // A copy: while this thread waits, the worker may finish the call and free it.
    const Clock::time_point deadline = *calls_.front()->deadline;
    if (Clock::now() < deadline) {
      // It wakes at the deadline or on any change, and the loop re-reads the front because the
      // call may have finished.
      changed_.wait_until(lock, deadline);
      continue;
    }
    const std::shared_ptr<Call> call = calls_.front();
    // Set under the lock before rejecting, so the next pass skips this call instead of rejecting
    // it twice.
    call->timed_out = true;
    // The lock is released while the responder and the stop request run, so `submit` and the
    // worker are not held up by them.
    lock.unlock();
    call->responder.reject(timeout_text_);
    call->stop.request_stop();
    lock.lock();
  }
}

}  // namespace norvane
