#pragma once
// One call of a native command from the page, as the bridge hands it to a handler.

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace norvane::framework {

/// Answers one page call, from any thread: the sink carries the answer to the page (on the main
/// thread). The first answer wins; later ones are ignored, so a call can never be answered twice.
/// A sink that throws leaves the call open for another answer. An unanswered responder that is
/// destroyed does nothing: the bridge decides.
class Responder {
 public:
  using Sink = std::function<void(bool ok, const nlohmann::json& payload)>;

  Responder() = default;
  explicit Responder(Sink sink) : state_(std::make_shared<State>(std::move(sink))) {}

  /// Resolves the page's promise with `value`.
  void resolve(const nlohmann::json& value = nullptr) const { send(true, value); }
  /// Rejects the page's promise; the page sees `message` as the error text.
  void reject(const std::string& message) const { send(false, message); }

 private:
  struct State {
    explicit State(Sink s) : sink(std::move(s)) {}
    Sink sink;
    std::atomic<bool> claimed = false;
  };
  void send(bool ok, const nlohmann::json& payload) const {
    if (!state_ || state_->claimed.exchange(true)) return;
    try {
      state_->sink(ok, payload);
    } catch (...) {
      state_->claimed = false;
      throw;
    }
  }
  std::shared_ptr<State> state_;
};

/// Reads a call's argument record from what the channel delivered: the record, or why it could
/// not be read (the bridge refuses the call with that reason).
using ArgumentReader = std::function<std::expected<nlohmann::json, std::string>()>;

/// A command call: its name exactly as the page sent it, the JSON argument record, and who
/// made it (the window label and the origin of the page actually loaded in that window).
struct Invocation {
  std::string command;
  nlohmann::json arguments = nlohmann::json::object();
  std::string window_label;
  std::string origin;
  /// Set by a channel that reads the arguments only once the call may go ahead: the bridge runs
  /// it after the authority has let the call through, so that a refused caller's message is never
  /// read, and fills `arguments` from it. Main thread, during the delivery only.
  ArgumentReader read_arguments;
  Responder responder;
};

/// Handler of application commands (names without the "plugin:" prefix). Returns true when it
/// took the call: it has answered it, or will answer it later through the responder. False
/// declines it and leaves it unanswered for the bridge.
using CommandHandler = std::function<bool(Invocation&)>;

}  // namespace norvane::framework
