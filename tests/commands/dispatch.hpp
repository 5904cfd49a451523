#pragma once
// Calls the dispatcher through the same Invocation and Responder path the bridge uses and records
// every answer.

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
  Outcome outcome;
  framework::Invocation call;
  call.command = command;
  call.arguments = std::move(arguments);
  call.window_label = "main";
  call.responder = framework::Responder([&outcome](bool ok, const nlohmann::json& payload) {
    ++outcome.answers;
    outcome.resolved = ok;
    outcome.payload = payload;
  });
  outcome.handled = command_dispatcher(call);
  return outcome;
}

}  // namespace norvane::testing
