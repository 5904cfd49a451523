/*
 * Implements the argument readers and the command-table plugin that the core plugins build on. A
 * plugin registers named commands with add. handle looks the name up, runs the command with a
 * CallArgs view of the call, and turns its CommandResult into one resolve or reject of the
 * responder. The readers share find, so a missing, null or non-object record reads as an absent
 * member, and every error text comes from invalid_args.
 */
#include "framework/plugins/command_table.hpp"

#include <limits>
#include <stdexcept>

namespace norvane::framework {

using nlohmann::json;

std::string invalid_args(std::string_view name, std::string_view command, std::string_view reason) {
  return "invalid args `" + std::string(name) + "` for command `" + std::string(command) +
         "`: " + std::string(reason);
}

const json* CallArgs::find(std::string_view name) const {
  const json& arguments = call_.arguments;
  if (!arguments.is_object()) return nullptr;
  const auto member = arguments.find(name);
  // A member set to null counts as missing: optional readers answer nothing for it, and required
  // readers report it as the wrong type.
  if (member == arguments.end() || member->is_null()) return nullptr;
  return &*member;
}

std::unexpected<std::string> CallArgs::invalid(std::string_view name,
                                               std::string_view reason) const {
  return std::unexpected(invalid_args(name, command_, reason));
}

std::expected<std::string, std::string> CallArgs::string(std::string_view name) const {
  const json* value = find(name);
  if (!value || !value->is_string()) return invalid(name, "expected a string");
  return value->get<std::string>();
}

std::expected<std::optional<std::string>, std::string> CallArgs::optional_string(
    std::string_view name) const {
  const json* value = find(name);
  // Absent or null yields an empty optional rather than an error; only a present value that is not
  // a string is refused.
  if (!value) return std::optional<std::string>{};
  if (!value->is_string()) return invalid(name, "expected a string");
  return value->get<std::string>();
}

std::expected<double, std::string> CallArgs::number(std::string_view name) const {
  const json* value = find(name);
  if (!value || !value->is_number()) return invalid(name, "expected a number");
  // Any JSON number is accepted, whole or not, and converted to double.
  return value->get<double>();
}

namespace {

// Page JSON brings unsigned numbers, but a value built natively may be signed.
std::optional<std::uint64_t> non_negative(const json& value) {
  // Negative integers and every floating value fall through to nullopt, so -1 and 1.5 are refused,
  // and so is 2.0, which JSON stores as a floating value.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> CallArgs::uint32(std::string_view name) const {
  const json* value = find(name);
  const auto number = value ? non_negative(*value) : std::nullopt;
  // The upper bound keeps the cast lossless: 4294967295 passes, while 4294967296 is refused.
  if (!number || *number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*number);
}

std::expected<std::uint32_t, std::string> CallArgs::id(std::string_view name) const {
  if (auto value = uint32(name)) return *value;
  return invalid(name, "expected an id (an integer from 0 to 4294967295)");
}

std::expected<std::uint32_t, std::string> CallArgs::pixels(std::string_view name) const {
  // Zero is refused here although id accepts it, because a width or height must be at least one
  // pixel.
  if (auto value = uint32(name); value && *value > 0) return *value;
  return invalid(name, "expected a number of pixels (an integer from 1 to 4294967295)");
}

std::expected<std::vector<std::string>, std::string> CallArgs::strings(
    std::string_view name) const {
  const json* value = find(name);
  if (!value || !value->is_array()) return invalid(name, "expected an array of strings");
  std::vector<std::string> out;
  out.reserve(value->size());
  for (const json& item : *value) {
    // A single item that is not a string refuses the whole array; no partial list is returned.
    if (!item.is_string()) return invalid(name, "expected an array of strings");
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::expected<std::vector<std::uint8_t>, std::string> CallArgs::bytes(std::string_view name) const {
  const json* value = find(name);
  if (!value || !value->is_array()) return invalid(name, "expected an array of bytes");
  std::vector<std::uint8_t> out;
  out.reserve(value->size());
  for (const json& item : *value) {
    const auto byte = non_negative(item);
    // Each item must be an integer from 0 to 255: 255 passes, while 256, -1 and 1.5 refuse the
    // whole array.
    if (!byte || *byte > 255) {
      return invalid(name, "expected an array of bytes (integers from 0 to 255)");
    }
    out.push_back(static_cast<std::uint8_t>(*byte));
  }
  return out;
}

std::expected<void, std::string> CommandTablePlugin::initialize(PluginHost& host,
                                                                const json& settings) {
  (void)settings;
  // Settings are ignored; host() throws until this pointer is set.
  host_ = &host;
  return {};
}

bool CommandTablePlugin::handle(std::string_view command, Invocation& call) {
  const auto entry = commands_.find(command);
  if (entry == commands_.end()) return false;
  // CallArgs holds references to command and call, so it must not outlive this call of handle.
  CommandResult result = entry->second(CallArgs(command, call));
  if (result) {
    call.responder.resolve(*result);
  } else {
    call.responder.reject(result.error());
  }
  // True even when the command rejected, so the bridge never adds its not-found answer for a known
  // name.
  return true;
}

void CommandTablePlugin::add(std::string name, Command command) {
  // Adding a name twice replaces the earlier command instead of keeping both.
  commands_.insert_or_assign(std::move(name), std::move(command));
}

PluginHost& CommandTablePlugin::host() const {
  if (!host_) throw std::logic_error("plugin `" + name() + "` was not initialised");
  return *host_;
}

std::expected<Window*, std::string> CommandTablePlugin::window_argument(
    const CallArgs& args) const {
  auto label = args.optional_string("label");
  if (!label) return std::unexpected(label.error());
  // A label given as null counts as absent, so the calling window is used.
  const std::string wanted = label->value_or(args.call().window_label);
  Window* window = host().window(wanted);
  if (!window) return std::unexpected("no window with label `" + wanted + "`");
  return window;
}

}  // namespace norvane::framework
