// Runs one command through the dispatcher the way the bridge does and prints how the call was
// answered, one line: "resolved <json>", "rejected <json>" or "declined", the JSON in ASCII so
// that no console code page can change it. Lets tests use the store from separate processes and
// from environments without a working session bus.
//   credential_probe <command> <arguments as JSON>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "dispatch.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: credential_probe <command> <arguments as JSON>\n";
    return 2;
  }
  const auto outcome = norvane::testing::dispatch(argv[1], nlohmann::json::parse(argv[2]));
  if (!outcome.handled) {
    std::cout << "declined\n";
  } else if (outcome.answers == 0) {
    std::cout << "unanswered\n";
  } else {
    std::cout << (outcome.resolved ? "resolved " : "rejected ")
              << outcome.payload.dump(-1, ' ', true) << '\n';
  }
  return 0;
}
