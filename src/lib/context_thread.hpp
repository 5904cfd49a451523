#pragma once
// Runs a job on a thread of its own with a stack of a chosen size (std::thread cannot set it).

#include <cstddef>
#include <exception>
#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace norvane {

inline constexpr std::size_t context_thread_stack_bytes = 8u * 1024u * 1024u;

enum class ThreadFailure { cannot_create, job_failed };

/// Runs `job` on a new thread named `name` with `stack_bytes` of stack and waits for it.
template <typename T>
std::expected<T, ThreadFailure> run_on_thread(const char* name, std::size_t stack_bytes,
                                              std::function<T()> job);

namespace detail {
/// Starts `body` on a thread with the given stack and name and joins it; false if it could not
/// be created.
bool run_joined(const char* name, std::size_t stack_bytes, std::function<void()> body);
}  // namespace detail

template <typename T>
std::expected<T, ThreadFailure> run_on_thread(const char* name, std::size_t stack_bytes,
                                              std::function<T()> job) {
  std::optional<T> result;
  bool failed = false;
  const bool started = detail::run_joined(name, stack_bytes, [&] {
    try {
      result.emplace(job());
    } catch (...) {
      failed = true;
    }
  });
  if (!started) return std::unexpected(ThreadFailure::cannot_create);
  if (failed || !result) return std::unexpected(ThreadFailure::job_failed);
  return std::move(*result);
}

}  // namespace norvane
