// Credential store backend for Linux: the freedesktop Secret Service (gnome-keyring, KWallet,
// KeePassXC) through libsecret. Runs on the calling thread, blocking; every call uses the one
// connection and session of the process. A stop request cancels whatever the call waits for on
// the bus, except an unlock prompt, which stays open for the user (secret_service_prompt.hpp). A
// service that leaves a call unanswered past its bound fails that call and, until it answers
// again, every call after it at once (secret_service_silence.hpp).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/backends/glib_ptr.hpp"
#include "lib/credentials/credential_store.hpp"
#include "lib/credentials/secret_service_errors.hpp"
#include "lib/credentials/secret_service_prompt.hpp"
#include "lib/credentials/secret_service_silence.hpp"
#include "lib/credentials/utf8.hpp"

namespace norvane::credentials {
namespace {

namespace glib = framework::glib;
using glib::ErrorSlot;
using glib::object_ptr;
using SecretValuePtr = glib::handle<SecretValue, secret_value_unref>;

using Item = object_ptr<SecretItem>;

const SecretSchema& credential_schema() {
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "org.freedesktop.Secret.Generic";
    s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return schema;
}

/// One call's hold on the Secret Service: the process's shared connection, and the cancellable
/// that ends the call's requests when the caller asks to stop or the service leaves them
/// unanswered past their bound.
///
/// The connection and its session are opened once and shared by every call. A session per call
/// would have to be opened and closed each time, and the service keeps memory of each one even
/// after it is closed: the keyring daemon would grow with every call. Only a call that finds the
/// service or its bus gone lets the shared connection go, so that the next call connects anew; a
/// call refused by a locked store, or stopped, keeps it.
class Session {
 public:
  explicit Session(std::stop_token stop)
      : stop_(std::move(stop)),
        cancellable_(g_cancellable_new()),
        follow_stop_(stop_,
                     [cancellable = cancellable_.get()] { g_cancellable_cancel(cancellable); }) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Result<void> open() {
    if (auto silent = service_still_silent()) return failure(std::move(*silent));
    ErrorSlot error;
    service_.reset(
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable(), error.out()));
    if (error) return failure(error);
    if (!service_) return std::unexpected(CredentialError::no_storage_access("no Secret Service"));
    return {};
  }

  [[nodiscard]] SecretService* service() const { return service_.get(); }
  [[nodiscard]] GCancellable* cancellable() const { return cancellable_.get(); }
  [[nodiscard]] const std::stop_token& stop_token() const { return stop_; }
  [[nodiscard]] AnswerDeadline& deadline() { return deadline_; }

  /// The failure, noting whether the next call must connect anew.
  std::unexpected<CredentialError> failure(SecretServiceFailure read) {
    connect_anew_ = connect_anew_ || read.connect_anew;
    return std::unexpected(std::move(read.error));
  }
  std::unexpected<CredentialError> failure(const ErrorSlot& error) {
    // Past the bound the error is only our own cancellation; what failed is the service.
    if (deadline_.passed()) return failure(gave_up_on_silent_service());
    return failure(from_gerror(*error.get()));
  }

  /// The outcome of a libsecret call that reports success as a gboolean.
  Result<void> outcome(gboolean succeeded, const ErrorSlot& error, const char* unexplained) {
    if (error) return failure(error);
    if (!succeeded) return std::unexpected(CredentialError::platform_failure(unexplained));
    return {};
  }

  /// The call's outcome, after letting the shared connection go if the next call needs a new one.
  template <typename T>
  Result<T> settle(Result<T> outcome) const {
    if (connect_anew_) secret_service_disconnect();
    return outcome;
  }

 private:
  std::stop_token stop_;
  object_ptr<GCancellable> cancellable_;
  std::stop_callback<std::function<void()>> follow_stop_;
  AnswerDeadline deadline_{cancellable_.get()};
  object_ptr<SecretService> service_;
  bool connect_anew_ = false;
};

glib::hash_table_ptr attributes_of(const CredentialName& name) {
  return glib::hash_table_ptr(secret_attributes_build(&credential_schema(), "service",
                                                      name.service.c_str(), "account",
                                                      name.account.c_str(), nullptr));
}

std::string label_of(const CredentialName& name) { return name.service + ": " + name.account; }

/// Every stored item of `name`, locked ones included, as the service reports them now.
Result<std::vector<Item>> find_items(Session& session, const CredentialName& name) {
  ErrorSlot error;
  const auto attributes = attributes_of(name);
  GList* found =
      secret_service_search_sync(session.service(), &credential_schema(), attributes.get(),
                                 SECRET_SEARCH_ALL, session.cancellable(), error.out());
  std::vector<Item> items;
  for (GList* node = found; node != nullptr; node = node->next) {
    items.emplace_back(static_cast<SecretItem*>(node->data));
  }
  g_list_free(found);
  if (error) return session.failure(error);
  return items;
}

std::vector<std::string> describe(const std::vector<Item>& items) {
  std::vector<std::string> descriptions;
  for (const auto& item : items) {
    descriptions.emplace_back(g_dbus_proxy_get_object_path(G_DBUS_PROXY(item.get())));
  }
  return descriptions;
}

/// Asks the service to unlock `object`, which may show the desktop's unlock prompt. A dismissed
/// prompt is no error here: the locked object's own refusal reports it.
Result<bool> unlock(Session& session, gpointer object) {
  session.deadline().pause();
  auto unlocked = unlock_with_prompt(session.service(), G_DBUS_PROXY(object), session.stop_token());
  session.deadline().resume();
  if (!unlocked) return session.failure(std::move(unlocked.error()));
  return *unlocked;
}

enum class DefaultCollection { open, unlocked_now, locked };

/// Makes sure the collection that new entries go to is unlocked, prompting if it is not.
Result<DefaultCollection> unlock_default_collection(Session& session, std::string* locked_text) {
  ErrorSlot error;
  object_ptr<SecretCollection> collection(
      secret_collection_for_alias_sync(session.service(), SECRET_COLLECTION_DEFAULT,
                                       SECRET_COLLECTION_NONE, session.cancellable(), error.out()));
  if (error) return session.failure(error);
  if (!collection || !secret_collection_get_locked(collection.get())) {
    return DefaultCollection::open;
  }
  auto unlocked = unlock(session, collection.get());
  if (!unlocked) return std::unexpected(unlocked.error());
  if (*unlocked) return DefaultCollection::unlocked_now;
  glib::string_ptr label(secret_collection_get_label(collection.get()));
  *locked_text = label && *label ? std::string("The collection “") + label.get() + "” is locked"
                                 : std::string("The collection is locked");
  return DefaultCollection::locked;
}

/// The one stored item of `name`, unlocked if the user allows it.
Result<Item> locate(Session& session, const CredentialName& name) {
  auto items = find_items(session, name);
  if (!items) return std::unexpected(items.error());
  if (items->empty()) {
    // A locked collection may keep its items out of searches, so its silence proves nothing.
    std::string locked_text;
    auto collection = unlock_default_collection(session, &locked_text);
    if (!collection) return std::unexpected(collection.error());
    if (*collection == DefaultCollection::locked) {
      return std::unexpected(CredentialError::no_storage_access(locked_text));
    }
    if (*collection == DefaultCollection::unlocked_now) items = find_items(session, name);
    if (!items) return std::unexpected(items.error());
    if (items->empty()) return std::unexpected(CredentialError::no_entry());
  }
  if (items->size() > 1) return std::unexpected(CredentialError::ambiguous(describe(*items)));
  Item item = std::move(items->front());
  if (secret_item_get_locked(item.get())) {
    if (auto unlocked = unlock(session, item.get()); !unlocked) {
      return std::unexpected(unlocked.error());
    }
  }
  return item;
}

SecretValuePtr secret_of(std::string_view value) {
  return SecretValuePtr(secret_value_new(value.empty() ? "" : value.data(),
                                         static_cast<gssize>(value.size()), "text/plain"));
}

class SecretServiceStore final : public CredentialStore {
 public:
  Result<void> check_name(const CredentialName&) const override { return {}; }

  Result<std::string> read(const CredentialName& name, std::stop_token stop) const override {
    Session session(std::move(stop));
    return session.settle(read_in(session, name));
  }

  Result<void> write(const CredentialName& name, std::string_view value,
                     std::stop_token stop) const override {
    Session session(std::move(stop));
    return session.settle(write_in(session, name, value));
  }

  Result<void> remove(const CredentialName& name, std::stop_token stop) const override {
    Session session(std::move(stop));
    return session.settle(remove_in(session, name));
  }

 private:
  static Result<std::string> read_in(Session& session, const CredentialName& name) {
    if (auto opened = session.open(); !opened) return std::unexpected(opened.error());
    auto item = locate(session, name);
    if (!item) return std::unexpected(item.error());

    ErrorSlot error;
    const gboolean loaded =
        secret_item_load_secret_sync(item->get(), session.cancellable(), error.out());
    if (auto done = session.outcome(loaded, error, "The secret could not be loaded"); !done) {
      return std::unexpected(done.error());
    }
    SecretValuePtr secret(secret_item_get_secret(item->get()));
    if (!secret) {
      return std::unexpected(CredentialError::platform_failure("The item has no secret"));
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(secret.get(), &length);
    std::string value(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
    if (!is_valid_utf8(value)) {
      return std::unexpected(
          CredentialError::bad_encoding(std::vector<std::uint8_t>(value.begin(), value.end())));
    }
    return value;
  }

  static Result<void> write_in(Session& session, const CredentialName& name,
                               std::string_view value) {
    if (auto opened = session.open(); !opened) return std::unexpected(opened.error());
    auto items = find_items(session, name);
    if (!items) return std::unexpected(items.error());
    if (items->size() > 1) return std::unexpected(CredentialError::ambiguous(describe(*items)));

    const auto secret = secret_of(value);
    ErrorSlot error;
    if (items->size() == 1) {
      SecretItem* item = items->front().get();
      if (secret_item_get_locked(item)) {
        if (auto unlocked = unlock(session, item); !unlocked) {
          return std::unexpected(unlocked.error());
        }
      }
      return session.outcome(
          secret_item_set_secret_sync(item, secret.get(), session.cancellable(), error.out()),
          error, "The secret was not stored");
    }

    // A collection still locked after the prompt refuses the write with its own words.
    std::string locked_text;
    if (auto collection = unlock_default_collection(session, &locked_text); !collection) {
      return std::unexpected(collection.error());
    }
    const auto attributes = attributes_of(name);
    const std::string label = label_of(name);
    const gboolean stored = secret_service_store_sync(
        session.service(), &credential_schema(), attributes.get(), SECRET_COLLECTION_DEFAULT,
        label.c_str(), secret.get(), session.cancellable(), error.out());
    return session.outcome(stored, error, "The secret was not stored");
  }

  static Result<void> remove_in(Session& session, const CredentialName& name) {
    if (auto opened = session.open(); !opened) return std::unexpected(opened.error());
    auto item = locate(session, name);
    if (!item) return std::unexpected(item.error());
    ErrorSlot error;
    return session.outcome(secret_item_delete_sync(item->get(), session.cancellable(), error.out()),
                           error, "The secret was not deleted");
  }
};

}  // namespace

CredentialStore& platform_credential_store() {
  static SecretServiceStore store;
  return store;
}

}  // namespace norvane::credentials
