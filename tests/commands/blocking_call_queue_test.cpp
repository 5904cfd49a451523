// The queue that keeps the store's blocking calls off the main thread: order, one call at a time,
// and the bound past which a call is answered without its job.

#include "lib/blocking_call_queue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using norvane::BlockingCallQueue;

/// Every answer a call got, waited for from the test's thread.
class Answers {
 public:
  norvane::framework::Responder responder(int call) {
    return norvane::framework::Responder([this, call](bool ok, const json& payload) {
      const std::lock_guard lock(mutex_);
      got_.push_back({call, ok, payload});
      changed_.notify_all();
    });
  }
  struct Got {
    int call;
    bool ok;
    json payload;
  };
  std::vector<Got> wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 20s, [&] { return got_.size() >= count; });
    return got_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Got> got_;
};

/// Waits until `stop` is requested (at most `limit`); true when it was.
bool wait_for_stop(const std::stop_token& stop, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(5ms);
  }
  return stop.stop_requested();
}

TEST(BlockingCallQueue, RunsJobsOneAtATimeInTheOrderTheyCame) {
  Answers answers;
  std::mutex mutex;
  std::vector<int> started;
  std::atomic<int> running = 0, most_at_once = 0;
  {
    BlockingCallQueue queue(10s, "timed out");
    for (int call = 0; call < 5; ++call) {
      queue.submit(
          [&, call](std::stop_token) -> BlockingCallQueue::Answer {
            most_at_once = std::max(most_at_once.load(), ++running);
            {
              const std::lock_guard lock(mutex);
              started.push_back(call);
            }
            std::this_thread::sleep_for(10ms);
            --running;
            return json(call * 10);
          },
          answers.responder(call));
    }
  }  // the queue answers every call before it goes
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(most_at_once, 1);
  const auto got = answers.wait_for(5);
  ASSERT_EQ(got.size(), 5u);
  for (const auto& answer : got) {
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.payload, answer.call * 10);
  }
}

TEST(BlockingCallQueue, AnswersACallPastTheBoundAndStopsItsJob) {
  Answers answers;
  std::atomic<bool> job_saw_stop = false;
  BlockingCallQueue queue(200ms, "the store did not answer");
  queue.submit(
      [&](std::stop_token stop) -> BlockingCallQueue::Answer {
        job_saw_stop = wait_for_stop(stop, 15s);
        return json("too late");
      },
      answers.responder(1));

  const auto got = answers.wait_for(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0].ok);
  EXPECT_EQ(got[0].payload, "the store did not answer");
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(job_saw_stop);
  EXPECT_EQ(answers.wait_for(1).size(), 1u);  // the job's late answer is dropped
}

TEST(BlockingCallQueue, CountsTheBoundFromTheStartOfEachJobNotItsWaitInTheQueue) {
  Answers answers;
  {
    BlockingCallQueue queue(300ms, "the store did not answer");
    // The first job holds the worker until its bound stops it: the calls behind it wait longer
    // than a bound in the queue, then run at once and get their own answers.
    queue.submit(
        [](std::stop_token stop) -> BlockingCallQueue::Answer {
          wait_for_stop(stop, 15s);
          return json("too late");
        },
        answers.responder(0));
    for (int call = 1; call <= 4; ++call) {
      queue.submit([call](std::stop_token) -> BlockingCallQueue::Answer { return json(call); },
                   answers.responder(call));
    }
    const auto got = answers.wait_for(5);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].call, 0);
    EXPECT_EQ(got[0].payload, "the store did not answer");
    for (int call = 1; call <= 4; ++call) {
      EXPECT_TRUE(got[call].ok);
      EXPECT_EQ(got[call].payload, call);
    }
  }
}

TEST(BlockingCallQueue, AnswersEveryCallOfALongQueueWithItsOwnAnswer) {
  // Far more work in the queue than fits in one bound, none of it slow by itself.
  Answers answers;
  constexpr int calls = 2000;
  {
    BlockingCallQueue queue(2s, "the store did not answer");
    for (int call = 0; call < calls; ++call) {
      queue.submit(
          [call](std::stop_token) -> BlockingCallQueue::Answer {
            std::this_thread::sleep_for(2ms);
            return json(call);
          },
          answers.responder(call));
    }
  }
  const auto got = answers.wait_for(calls);
  ASSERT_EQ(got.size(), static_cast<std::size_t>(calls));
  for (const auto& answer : got) {
    EXPECT_TRUE(answer.ok) << answer.call;
    EXPECT_EQ(answer.payload, answer.call);
  }
}

TEST(BlockingCallQueue, AnswersAThrowingJobWithItsError) {
  Answers answers;
  BlockingCallQueue queue(10s, "timed out");
  queue.submit(
      [](std::stop_token) -> BlockingCallQueue::Answer { throw std::runtime_error("store gone"); },
      answers.responder(1));
  queue.submit([](std::stop_token) -> BlockingCallQueue::Answer { return json("next"); },
               answers.responder(2));
  const auto got = answers.wait_for(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[0].ok);
  EXPECT_EQ(got[0].payload, "store gone");
  EXPECT_EQ(got[1].payload, "next");
}

}  // namespace
