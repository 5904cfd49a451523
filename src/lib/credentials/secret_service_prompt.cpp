#include "lib/credentials/secret_service_prompt.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "framework/backends/glib_ptr.hpp"

namespace norvane::credentials {
namespace {

namespace glib = framework::glib;

using Outcome = std::expected<bool, SecretServiceFailure>;

struct Prompt {
  std::optional<Outcome> outcome;  // set once the service has answered
  bool abandoned = false;          // a caller stopped waiting before the answer came
};

struct OpenPrompt {
  std::mutex mutex;
  std::condition_variable_any answered;
  std::shared_ptr<Prompt> current;  // the prompt not yet answered, if any
};

OpenPrompt& open_prompt() {
  // Never destroyed: at exit a prompt may still be open on its own thread.
  static auto* const state = new OpenPrompt;
  return *state;
}

SecretServiceFailure still_waiting() {
  return {CredentialError::no_storage_access(
              "The credential store is locked and its unlock prompt is still waiting for the "
              "password"),
          false};
}

void run_prompt(OpenPrompt& state, const std::shared_ptr<Prompt>& prompt,
                glib::object_ptr<SecretService> service, glib::object_ptr<GDBusProxy> object) {
  glib::ErrorSlot error;
  GList objects{};
  objects.data = object.get();
  // No cancellable: nothing here may dismiss the prompt. It ends when the user answers it or the
  // service goes away.
  const gint unlocked =
      secret_service_unlock_sync(service.get(), &objects, nullptr, nullptr, error.out());
  Outcome outcome = unlocked > 0;
  if (error) outcome = std::unexpected(from_gerror(*error.get()));
  {
    const std::lock_guard lock(state.mutex);
    prompt->outcome = std::move(outcome);
    if (state.current == prompt) state.current.reset();
  }
  state.answered.notify_all();
}

}  // namespace

std::expected<bool, SecretServiceFailure> unlock_with_prompt(SecretService* service,
                                                             GDBusProxy* object,
                                                             std::stop_token stop) {
  OpenPrompt& state = open_prompt();
  std::unique_lock lock(state.mutex);
  std::shared_ptr<Prompt> prompt = state.current;
  if (prompt && prompt->abandoned) return std::unexpected(still_waiting());
  if (!prompt) {
    prompt = state.current = std::make_shared<Prompt>();
    std::thread(run_prompt, std::ref(state), prompt,
                glib::object_ptr<SecretService>(SECRET_SERVICE(g_object_ref(service))),
                glib::object_ptr<GDBusProxy>(G_DBUS_PROXY(g_object_ref(object))))
        .detach();
  }
  if (!state.answered.wait(lock, stop, [&] { return prompt->outcome.has_value(); })) {
    prompt->abandoned = true;
    return std::unexpected(still_waiting());
  }
  return *prompt->outcome;
}

}  // namespace norvane::credentials
