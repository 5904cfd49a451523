// Runs one command through the dispatcher the way the bridge does and prints how the call was
// answered, one line: "resolved <json>", "rejected <json>" or "declined", the JSON in ASCII so
// that no console code page can change it. Lets tests use the store from separate processes and
// from environments without a working session bus.
//   credential_probe <command> <arguments as JSON>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/invocation.hpp"
#include "lib/command_dispatcher.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: credential_probe <command> <arguments as JSON>\n";
    return 2;
  }
  norvane::framework::Invocation call;
  call.command = argv[1];
  call.arguments = nlohmann::json::parse(argv[2]);
  call.responder = norvane::framework::Responder([](bool ok, const nlohmann::json& payload) {
    std::cout << (ok ? "resolved " : "rejected ") << payload.dump(-1, ' ', true) << '\n';
  });
  if (!norvane::command_dispatcher(call)) std::cout << "declined\n";
  return 0;
}
