/*
 * Checks run_on_thread. The job runs on a new thread with the requested name and stack size and
 * returns its result as a value. A failure comes back as a ThreadFailure that tells a throwing job
 * apart from a thread that could not be created.
 */
#include "lib/context_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

using namespace norvane;

TEST(ContextThread, RunsTheJobWithTheRequestedStackAndName) {
  auto result = run_on_thread<std::string>("build-context", context_thread_stack_bytes, [] {
    // A buffer far larger than a default 1 MiB main-thread stack would take.
    volatile char big[6 * 1024 * 1024];
    // Writing both ends of the volatile buffer makes the job touch the whole span, so the stack
    // must really hold it.
    big[0] = 'x';
    big[sizeof big - 1] = 'y';
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return std::string(name) + big[0] + big[sizeof big - 1];
  });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "build-contextxy");
}

TEST(ContextThread, ReportsWhyItFailed) {
  auto failing = run_on_thread<int>("x", context_thread_stack_bytes,
                                    []() -> int { throw std::runtime_error("boom"); });
  EXPECT_EQ(failing.error(), ThreadFailure::job_failed);
  // A stack size the system cannot give.
  auto impossible = run_on_thread<int>("x", 1, [] { return 1; });
  EXPECT_EQ(impossible.error(), ThreadFailure::cannot_create);
}
