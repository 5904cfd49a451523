#pragma once
// The common frame of the core plugins: a table of named commands whose arguments are read
// with one set of readers, so every argument error reads the same.

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/invocation.hpp"
#include "framework/plugin.hpp"
#include "framework/window.hpp"

namespace norvane::framework {

/// What a command answers: the value that resolves the page's call, or its rejection text.
using CommandResult = std::expected<nlohmann::json, std::string>;

/// "invalid args `<name>` for command `<command>`: <reason>".
std::string invalid_args(std::string_view name, std::string_view command, std::string_view reason);

/// The arguments of one call. Each reader answers the value or the argument error as the page
/// receives it; a null member counts as absent.
class CallArgs {
 public:
  CallArgs(std::string_view command, const Invocation& call) : command_(command), call_(call) {}

  [[nodiscard]] std::string_view command() const { return command_; }
  [[nodiscard]] const Invocation& call() const { return call_; }
  /// The member `name`, or nullptr when it is absent or null.
  [[nodiscard]] const nlohmann::json* find(std::string_view name) const;
  [[nodiscard]] std::unexpected<std::string> invalid(std::string_view name,
                                                     std::string_view reason) const;

  [[nodiscard]] std::expected<std::string, std::string> string(std::string_view name) const;
  [[nodiscard]] std::expected<std::optional<std::string>, std::string> optional_string(
      std::string_view name) const;
  [[nodiscard]] std::expected<double, std::string> number(std::string_view name) const;
  /// A resource, listener or answer id: an integer from 0 to 2^32 - 1.
  [[nodiscard]] std::expected<std::uint32_t, std::string> id(std::string_view name) const;
  /// A width or height: an integer from 1 to 2^32 - 1.
  [[nodiscard]] std::expected<std::uint32_t, std::string> pixels(std::string_view name) const;
  [[nodiscard]] std::expected<std::vector<std::string>, std::string> strings(
      std::string_view name) const;
  /// An array of integers from 0 to 255.
  [[nodiscard]] std::expected<std::vector<std::uint8_t>, std::string> bytes(
      std::string_view name) const;

 private:
  [[nodiscard]] std::optional<std::uint32_t> uint32(std::string_view name) const;

  std::string_view command_;
  const Invocation& call_;
};

/// A plugin made of a table of commands. A name outside the table is declined (the bridge then
/// answers "Command <name> not found"); every name in it answers its call exactly once.
class CommandTablePlugin : public Plugin {
 public:
  std::expected<void, std::string> initialize(PluginHost& host,
                                              const nlohmann::json& settings) override;
  bool handle(std::string_view command, Invocation& call) final;

 protected:
  using Command = std::function<CommandResult(const CallArgs&)>;
  void add(std::string name, Command command);
  /// The running application; set by `initialize`.
  [[nodiscard]] PluginHost& host() const;
  /// The window the `label` argument names, or the calling window when it names none.
  [[nodiscard]] std::expected<Window*, std::string> window_argument(const CallArgs& args) const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
  PluginHost* host_ = nullptr;
};

}  // namespace norvane::framework
