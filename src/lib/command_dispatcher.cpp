#include "lib/command_dispatcher.hpp"

#include <chrono>
#include <exception>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lib/blocking_call_queue.hpp"
#include "lib/credentials/credential_error.hpp"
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

using Answer = BlockingCallQueue::Answer;
using Job = BlockingCallQueue::Job;

// Past this, a call answers that the store did not: long enough for a person to type the
// keyring's password at its prompt, short enough that the page never waits on a hung store.
constexpr std::chrono::seconds store_call_bound{30};

/// The store's own thread: its calls block, sometimes for as long as an unlock prompt stays open.
BlockingCallQueue& store_calls() {
  // Never destroyed: at exit a call may still be waiting on the store.
  static auto* const queue = new BlockingCallQueue(
      store_call_bound,
      error_text(credentials::CredentialError::no_storage_access(
          "The credential store did not answer within " + std::to_string(store_call_bound.count()) +
          " seconds; it may be locked and waiting for its password")));
  return *queue;
}

/// The command's work on the store, its arguments read; or the argument error.
std::expected<Job, std::string> prepare(Command command, const json& arguments) {
  switch (command) {
    case Command::secure_get: {
      auto key = string_argument(arguments, "secure_get", "key");
      if (!key) return std::unexpected(std::move(key.error()));
      return [key = std::move(*key)](std::stop_token stop) -> Answer {
        auto value = commands::secure_get(key, std::move(stop));
        if (!value) return std::unexpected(std::move(value.error()));
        return *value ? json(std::move(**value)) : json(nullptr);
      };
    }
    case Command::secure_set: {
      auto key = string_argument(arguments, "secure_set", "key");
      if (!key) return std::unexpected(std::move(key.error()));
      auto value = string_argument(arguments, "secure_set", "value");
      if (!value) return std::unexpected(std::move(value.error()));
      return [key = std::move(*key), value = std::move(*value)](std::stop_token stop) -> Answer {
        auto stored = commands::secure_set(key, value, std::move(stop));
        if (!stored) return std::unexpected(std::move(stored.error()));
        return json(nullptr);
      };
    }
    case Command::secure_delete: {
      auto key = string_argument(arguments, "secure_delete", "key");
      if (!key) return std::unexpected(std::move(key.error()));
      return [key = std::move(*key)](std::stop_token stop) -> Answer {
        auto removed = commands::secure_delete(key, std::move(stop));
        if (!removed) return std::unexpected(std::move(removed.error()));
        return json(nullptr);
      };
    }
  }
  return std::unexpected("unknown command");
}

}  // namespace

bool command_dispatcher(framework::Invocation& call) {
  const auto command = command_named(call.command);
  if (!command) return false;

  std::expected<Job, std::string> job;
  try {
    job = prepare(*command, call.arguments);
  } catch (const std::exception& error) {
    // A taken call is answered whatever happens, so no promise in the page hangs.
    job = std::unexpected(std::string(error.what()));
  }
  if (!job) {
    call.responder.reject(job.error());
    return true;
  }
  store_calls().submit(std::move(*job), call.responder);
  return true;
}

}  // namespace norvane
