#include "lib/command_dispatcher.hpp"

#include <exception>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lib/secure_commands.hpp"

namespace norvane {
namespace {

using nlohmann::json;

enum class Command { secure_get, secure_set, secure_delete };

/// Whole, byte-for-byte names only: no trimming, no case folding, no prefixes.
std::optional<Command> command_named(std::string_view name) {
  switch (name.size()) {
    case 13:
      if (name == "secure_delete") return Command::secure_delete;
      break;
    case 10:
      if (name == "secure_set") return Command::secure_set;
      if (name == "secure_get") return Command::secure_get;
      break;
    default:
      break;
  }
  return std::nullopt;
}

/// The JSON value as the argument error names it; never the content of a string or a container.
std::string describe(const json& value) {
  switch (value.type()) {
    case json::value_t::boolean:
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return std::string(value.type_name()) + " `" + value.dump() + "`";
    default:
      return value.type_name();
  }
}

/// A string argument of `command`, or the argument error exactly as the page receives it.
std::expected<std::string, std::string> string_argument(const json& arguments,
                                                        const std::string& command,
                                                        const std::string& argument) {
  const auto argument_error = [&](const std::string& reason) {
    return std::unexpected("invalid args `" + argument + "` for command `" + command +
                           "`: " + reason);
  };
  if (arguments.is_binary()) {
    return argument_error("command " + command + " expected a value for key " + argument +
                          " but the IPC call used a bytes payload");
  }
  const auto missing = "command " + command + " missing required key " + argument;
  if (!arguments.is_object()) return argument_error(missing);
  const auto member = arguments.find(argument);
  if (member == arguments.end()) return argument_error(missing);
  if (!member->is_string()) {
    return argument_error("invalid type: " + describe(*member) + ", expected a string");
  }
  return member->get<std::string>();
}

/// What a command answers: a JSON value, or the text of its rejection.
using Answer = std::expected<json, std::string>;

Answer run_secure_get(const json& arguments) {
  auto key = string_argument(arguments, "secure_get", "key");
  if (!key) return std::unexpected(std::move(key.error()));
  auto value = commands::secure_get(std::move(*key));
  if (!value) return std::unexpected(std::move(value.error()));
  return *value ? json(std::move(**value)) : json(nullptr);
}

Answer run_secure_set(const json& arguments) {
  auto key = string_argument(arguments, "secure_set", "key");
  if (!key) return std::unexpected(std::move(key.error()));
  auto value = string_argument(arguments, "secure_set", "value");
  if (!value) return std::unexpected(std::move(value.error()));
  auto stored = commands::secure_set(std::move(*key), std::move(*value));
  if (!stored) return std::unexpected(std::move(stored.error()));
  return json(nullptr);
}

Answer run_secure_delete(const json& arguments) {
  auto key = string_argument(arguments, "secure_delete", "key");
  if (!key) return std::unexpected(std::move(key.error()));
  auto removed = commands::secure_delete(std::move(*key));
  if (!removed) return std::unexpected(std::move(removed.error()));
  return json(nullptr);
}

Answer run(Command command, const json& arguments) {
  switch (command) {
    case Command::secure_get:
      return run_secure_get(arguments);
    case Command::secure_set:
      return run_secure_set(arguments);
    case Command::secure_delete:
      return run_secure_delete(arguments);
  }
  return std::unexpected("unknown command");
}

}  // namespace

bool command_dispatcher(framework::Invocation& call) {
  const auto command = command_named(call.command);
  if (!command) return false;

  Answer answer;
  try {
    answer = run(*command, call.arguments);
  } catch (const std::exception& error) {
    // A taken call is answered whatever happens, so no promise in the page hangs.
    answer = std::unexpected(std::string(error.what()));
  }
  if (answer) {
    call.responder.resolve(*answer);
  } else {
    call.responder.reject(answer.error());
  }
  return true;
}

}  // namespace norvane
