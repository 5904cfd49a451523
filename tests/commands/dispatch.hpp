#pragma once
// Calls the dispatcher through the same Invocation and Responder path the bridge uses, waits for
// the answer (it comes from the store's own thread) and records every answer.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/invocation.hpp"
#include "lib/command_dispatcher.hpp"

namespace norvane::testing {

struct Outcome {
  bool handled = false;
  int answers = 0;
  bool resolved = false;
  nlohmann::json payload;
};

inline Outcome dispatch(const std::string& command, nlohmann::json arguments) {
  struct Shared {
    std::mutex mutex;
    std::condition_variable answered;
    Outcome outcome;
  };
  const auto shared = std::make_shared<Shared>();
  framework::Invocation call;
  call.command = command;
  call.arguments = std::move(arguments);
  call.window_label = "main";
  call.responder = framework::Responder([shared](bool ok, const nlohmann::json& payload) {
    const std::lock_guard lock(shared->mutex);
    ++shared->outcome.answers;
    shared->outcome.resolved = ok;
    shared->outcome.payload = payload;
    shared->answered.notify_all();
  });
  const bool handled = command_dispatcher(call);
  std::unique_lock lock(shared->mutex);
  // Past the store's own bound: a call that never settles shows as no answer.
  if (handled) {
    shared->answered.wait_for(lock, std::chrono::seconds(45),
                              [&] { return shared->outcome.answers > 0; });
  }
  Outcome outcome = shared->outcome;
  outcome.handled = handled;
  return outcome;
}

}  // namespace norvane::testing
