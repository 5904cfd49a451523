#pragma once
// Runs blocking work for page calls away from the main thread, so that the window keeps drawing
// while a slow store answers (or waits on its unlock prompt), and bounds how long a call waits.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <string>
#include <thread>

#include "framework/invocation.hpp"

namespace norvane {

/// One worker thread that runs the queued jobs one at a time, in the order they came: calls of
/// the store stay in the page's order, and a later write never overtakes an earlier one. Each
/// call is answered exactly once through its responder: with its job's answer, or with the
/// timeout text once its job has run for `bound`. The bound counts the job's own run, never the
/// wait behind earlier calls: a busy store is not a locked one. A job past its bound is asked to
/// stop (jobs must then end soon), and its late answer is dropped.
class BlockingCallQueue {
 public:
  /// A job's answer: the value that resolves the call, or the text that rejects it.
  using Answer = std::expected<nlohmann::json, std::string>;
  using Job = std::function<Answer(std::stop_token)>;

  BlockingCallQueue(std::chrono::milliseconds bound, std::string timeout_text);
  /// Waits until every queued call has been answered, then ends the threads.
  ~BlockingCallQueue();
  BlockingCallQueue(const BlockingCallQueue&) = delete;
  BlockingCallQueue& operator=(const BlockingCallQueue&) = delete;

  /// Any thread. Queues `job`; `responder` gets its answer from another thread.
  void submit(Job job, framework::Responder responder);

 private:
  struct Call;
  void run_jobs();
  void enforce_bound();

  const std::chrono::milliseconds bound_;
  const std::string timeout_text_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Call>> calls_;  // the running one first, then those waiting
  bool closing_ = false;
  std::thread worker_;
  std::thread watchdog_;
};

}  // namespace norvane
