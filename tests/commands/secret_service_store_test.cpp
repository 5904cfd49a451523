// The Secret Service backend against a real gnome-keyring: persistence across processes, and
// the failures of a store that is locked, shared with another writer, or cannot be reached.

#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"
#include "dispatch.hpp"
#include "framework/backends/glib_ptr.hpp"
#include "keyring_unlock.hpp"
#include "lib/credentials/credential_entry.hpp"
#include "lib/credentials/secret_service_silence.hpp"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using norvane::testing::dispatch;
using norvane::testing::EnvironmentChanges;
using norvane::testing::run_process;
namespace glib = norvane::framework::glib;
using SecretValuePtr = glib::handle<SecretValue, secret_value_unref>;

/// One line from the probe: how a command called in a process of its own was answered.
std::string probe(const std::string& command, const json& arguments,
                  const EnvironmentChanges& changes = {}) {
  // Runs the probe binary with the command and its arguments dumped as JSON, under the given
  // environment changes, and returns what it printed. Each call therefore gets a process and a
  // connection of its own.
  return run_process({NORVANE_CREDENTIAL_PROBE, command, arguments.dump()}, changes);
}

// Dumps with ASCII escaping, as the probe prints, so the expected line matches byte for byte,
// non-ASCII text included.
std::string rejected(const std::string& text) {
  return "rejected " + json(text).dump(-1, ' ', true) + "\n";
}

std::string resolved(const std::string& value) {
  return "resolved " + json(value).dump(-1, ' ', true) + "\n";
}

// Direct access to the keyring, as another program of the user's would have it.
const SecretSchema& schema() {
  // Built once, on first use. SECRET_SCHEMA_DONT_MATCH_NAME lets the service and account
  // attributes alone select items, whatever schema name another writer gave them.
  static const SecretSchema s = [] {
    SecretSchema value{};
    value.name = "org.freedesktop.Secret.Generic";
    value.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    value.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    value.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return value;
  }();
  return s;
}

// Opens the Secret Service synchronously with a session ready. On failure it records an error and
// returns an empty pointer.
glib::object_ptr<SecretService> keyring() {
  glib::ErrorSlot error;
  glib::object_ptr<SecretService> service(secret_service_open_sync(
      SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, error.out()));
  EXPECT_FALSE(error) << error.get()->message;
  return service;
}

// Locks the collection behind the default alias. The one-element list is built on the stack around
// that collection, and the call must report exactly one object locked.
void lock_login_collection() {
  auto service = keyring();
  glib::ErrorSlot error;
  glib::object_ptr<SecretCollection> login(secret_collection_for_alias_sync(
      service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, error.out()));
  ASSERT_TRUE(login) << (error ? error.get()->message : "no default collection");
  GList objects{};
  objects.data = login.get();
  ASSERT_EQ(secret_service_lock_sync(service.get(), &objects, nullptr, nullptr, error.out()), 1);
}

/// Unlocks the login keyring without a prompt, with the password scripts/with-keyring gave it.
void unlock_login_collection() {
  // The password comes from the environment, and without it the helper stops before trying to
  // unlock.
  const char* password = std::getenv("NORVANE_TEST_KEYRING_PASSWORD");
  ASSERT_NE(password, nullptr) << "run through scripts/with-keyring";
  EXPECT_EQ(norvane::testing::unlock_login_keyring(password), "");
}

/// Removes every item of `key`, however many there are.
void clear_items(const std::string& key) {
  // Clears every item with the application's service and this account, so a test that added two
  // items leaves none.
  auto service = keyring();
  glib::hash_table_ptr attributes(secret_attributes_build(&schema(), "service", "com.norvane.app",
                                                          "account", key.c_str(), nullptr));
  glib::ErrorSlot error;
  secret_service_clear_sync(service.get(), &schema(), attributes.get(), nullptr, error.out());
  EXPECT_FALSE(error) << error.get()->message;
}

/// Adds an item for `key` beside any existing one, the way a careless other writer could.
void add_item(const std::string& key, const std::string& bytes) {
  auto service = keyring();
  glib::ErrorSlot error;
  glib::object_ptr<SecretCollection> login(secret_collection_for_alias_sync(
      service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, error.out()));
  ASSERT_TRUE(login);
  glib::hash_table_ptr attributes(secret_attributes_build(&schema(), "service", "com.norvane.app",
                                                          "account", key.c_str(), nullptr));
  // The bytes are stored raw as octet-stream, which lets tests write values that are not UTF-8.
  SecretValuePtr secret(secret_value_new(bytes.data(), static_cast<gssize>(bytes.size()),
                                         "application/octet-stream"));
  // SECRET_ITEM_CREATE_NONE never replaces an item, so each call adds one more item under the same
  // attributes.
  glib::object_ptr<SecretItem> item(
      secret_item_create_sync(login.get(), &schema(), attributes.get(), "other writer",
                              secret.get(), SECRET_ITEM_CREATE_NONE, nullptr, error.out()));
  ASSERT_TRUE(item) << (error ? error.get()->message : "");
}

glib::object_ptr<GDBusConnection> session_bus() {
  glib::ErrorSlot error;
  // The shared session bus, which the caller holds for as long as it counts sessions.
  glib::object_ptr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
  EXPECT_TRUE(bus) << error.get()->message;
  return bus;
}

/// How many sessions the Secret Service holds open, for all its clients.
std::size_t open_sessions(GDBusConnection* bus) {
  // Counts the child nodes under the service's session path in its introspection data, one per
  // open session. A failed call counts as zero.
  glib::ErrorSlot error;
  glib::variant_ptr reply(g_dbus_connection_call_sync(
      bus, "org.freedesktop.secrets", "/org/freedesktop/secrets/session",
      "org.freedesktop.DBus.Introspectable", "Introspect", nullptr, G_VARIANT_TYPE("(s)"),
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.out()));
  EXPECT_TRUE(reply) << error->message;
  if (reply == nullptr) return 0;
  const gchar* xml = nullptr;
  g_variant_get(reply.get(), "(&s)", &xml);
  glib::handle<GDBusNodeInfo, g_dbus_node_info_unref> node(
      g_dbus_node_info_new_for_xml(xml, nullptr));
  std::size_t count = 0;
  // A null node or a null child array ends the loop at once, leaving count at 0.
  for (GDBusNodeInfo** child = node ? node->nodes : nullptr; child && *child; ++child) {
    ++count;
  }
  return count;
}

TEST(SessionTest, CallsShareOneSessionHoweverManyThereAre) {
  // Held open as the application's own connection is: the service drops a client's sessions
  // when its connection ends, which would hide any left open.
  const auto bus = session_bus();
  // The first call may open the one shared session, so afterwards there may be at most one more
  // than before.
  const std::size_t before = open_sessions(bus.get());
  ASSERT_TRUE(dispatch("secure_get", {{"key", "spare"}}).resolved);
  const std::size_t after_one = open_sessions(bus.get());
  EXPECT_LE(after_one, before + 1);
  // Thirty more calls must not add a session, so the count stays where the first call left it.
  for (int round = 0; round < 10; ++round) {
    ASSERT_TRUE(dispatch("secure_set", {{"key", "spare"}, {"value", "v"}}).resolved);
    ASSERT_TRUE(dispatch("secure_get", {{"key", "spare"}}).resolved);
    ASSERT_TRUE(dispatch("secure_delete", {{"key", "spare"}}).resolved);
  }
  EXPECT_EQ(open_sessions(bus.get()), after_one);
}

TEST(SessionTest, CallsRefusedByALockedStoreKeepTheSharedSession) {
  const auto bus = session_bus();
  // A successful read comes first, so the shared session exists before the store is locked.
  ASSERT_TRUE(dispatch("secure_get", {{"key", "spare"}}).resolved);
  lock_login_collection();
  ASSERT_FALSE(dispatch("secure_get", {{"key", "spare"}}).resolved);
  // Counting starts only after a first refused read.
  const std::size_t before = open_sessions(bus.get());
  // Ten refused calls must not leave more sessions open than there were after that first refusal.
  for (int round = 0; round < 5; ++round) {
    EXPECT_FALSE(dispatch("secure_get", {{"key", "spare"}}).resolved);
    EXPECT_FALSE(dispatch("secure_set", {{"key", "spare"}, {"value", "v"}}).resolved);
  }
  const std::size_t after = open_sessions(bus.get());
  // Unlocked before the comparison so that later tests find the login collection open.
  unlock_login_collection();
  EXPECT_LE(after, before);
}

TEST(SessionTest, CallsStoppedAtTheirBoundKeepTheSharedSession) {
  const auto bus = session_bus();
  ASSERT_TRUE(dispatch("secure_get", {{"key", "spare"}}).resolved);
  const std::size_t before = open_sessions(bus.get());
  for (int round = 0; round < 5; ++round) {
    // A stop already requested makes the entry's read fail without waiting, and a normal call
    // right after must still succeed on the shared session.
    std::stop_source stop;
    stop.request_stop();
    const auto entry = norvane::credentials::credential_entry("spare", stop.get_token());
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->get_value());
    ASSERT_TRUE(dispatch("secure_get", {{"key", "spare"}}).resolved);
  }
  // Five stopped reads must leave the session count unchanged.
  EXPECT_EQ(open_sessions(bus.get()), before);
}

/// The keyring daemon, stopped as a hung one would be (SIGSTOP) until `resume` or the scope's end.
class StoppedKeyring {
 public:
  // Asks the bus daemon which process owns the Secret Service name and sends it SIGSTOP, so calls
  // still reach a live bus but get no answer.
  StoppedKeyring() {
    const auto bus = session_bus();
    glib::ErrorSlot error;
    glib::variant_ptr reply(g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetConnectionUnixProcessID", g_variant_new("(s)", "org.freedesktop.secrets"),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.out()));
    EXPECT_TRUE(reply) << error->message;
    // If the owner cannot be found, pid_ stays 0 and resume sends nothing.
    if (reply == nullptr) return;
    guint32 pid = 0;
    g_variant_get(reply.get(), "(u)", &pid);
    pid_ = static_cast<pid_t>(pid);
    EXPECT_EQ(::kill(pid_, SIGSTOP), 0);
  }
  ~StoppedKeyring() { resume(); }
  StoppedKeyring(const StoppedKeyring&) = delete;
  StoppedKeyring& operator=(const StoppedKeyring&) = delete;

  // Sends SIGCONT once. Zeroing pid_ keeps the destructor from signalling again after an explicit
  // resume.
  void resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

// One answer, and the time from the start of its batch until it arrived.
struct TimedAnswer {
  bool resolved = false;
  json payload;
  std::chrono::milliseconds after{};
};

/// Hands every call to the dispatcher at once, as the page's start does with its three reads,
/// and waits (at most `limit`) for their answers, each with how long it took.
std::vector<TimedAnswer> dispatch_together(const std::vector<std::pair<std::string, json>>& calls,
                                           std::chrono::seconds limit) {
  // Every responder holds this through a shared pointer, so an answer that arrives after the wait
  // gave up still writes into live memory.
  struct Shared {
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::optional<TimedAnswer>> answers;
  };
  const auto shared = std::make_shared<Shared>();
  // One empty slot per call. Each responder fills the slot at its own index, whatever order the
  // answers come in.
  shared->answers.resize(calls.size());
  // All times are measured from one start, taken before the first call is handed over.
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    norvane::framework::Invocation call;
    call.command = calls[i].first;
    call.arguments = calls[i].second;
    call.window_label = "main";
    call.responder =
        norvane::framework::Responder([shared, i, start](bool ok, const json& payload) {
          const std::lock_guard lock(shared->mutex);
          shared->answers[i] = TimedAnswer{ok, payload,
                                           std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now() - start)};
          shared->answered.notify_all();
        });
    // Each call must be accepted by the dispatcher before any answer is awaited.
    EXPECT_TRUE(norvane::command_dispatcher(call));
  }
  std::unique_lock lock(shared->mutex);
  // Wakes on each answer and returns when every slot is filled or `limit` passes.
  shared->answered.wait_for(lock, limit, [&] {
    return std::ranges::all_of(shared->answers, [](const auto& a) { return a.has_value(); });
  });
  std::vector<TimedAnswer> answers;
  for (const auto& answer : shared->answers) {
    // A missing answer becomes a rejection with payload "unanswered" at the full limit, so it
    // fails the payload and timing checks instead of hanging.
    answers.push_back(answer.value_or(TimedAnswer{false, "unanswered", limit}));
  }
  return answers;
}

TEST(SilentServiceTest, ReadsShareOneBoundAndLaterCallsAreAnsweredAtOnceUntilItAnswers) {
  ASSERT_TRUE(dispatch("secure_set", {{"key", "access_token"}, {"value", "kept"}}).resolved);
  // The bound, then the question that asks whether the service answers at all.
  const auto bound =
      norvane::credentials::kServiceAnswerBound + norvane::credentials::kServiceAliveCheck;
  // The expected rejection names the combined bound in whole seconds.
  const json silent =
      "Couldn't access platform secure storage: The credential store did not answer within " +
      std::to_string(bound.count()) + " seconds";
  // From here until resume, calls reach the bus but the daemon answers nothing.
  StoppedKeyring keyring;

  // Three reads are handed over together. If each waited in turn, the last would arrive after
  // about three times the bound, while one shared wait puts all three between the bound less 100
  // ms and the bound plus 2 s.
  const auto reads = dispatch_together({{"secure_get", {{"key", "access_token"}}},
                                        {"secure_get", {{"key", "refresh_token"}}},
                                        {"secure_get", {{"key", "user_json"}}}},
                                       60s);
  for (const auto& read : reads) {
    EXPECT_FALSE(read.resolved);
    EXPECT_EQ(read.payload, silent);
    // The first waited the whole bound on the stopped daemon; the others none beyond it.
    EXPECT_GE(read.after, bound - 100ms);
    EXPECT_LT(read.after, bound + 2s);
  }

  // Once the silence is known, a get, a set and a delete are each rejected with the same text in
  // under 500 ms instead of waiting again.
  for (const auto& [command, arguments] : std::vector<std::pair<std::string, json>>{
           {"secure_get", {{"key", "access_token"}}},
           {"secure_set", {{"key", "access_token"}, {"value", "lost"}}},
           {"secure_delete", {{"key", "access_token"}}}}) {
    // front() is the single answer of this batch, either filled in or marked unanswered.
    const auto later = dispatch_together({{command, arguments}}, 10s).front();
    EXPECT_FALSE(later.resolved) << command;
    EXPECT_EQ(later.payload, silent) << command;
    EXPECT_LT(later.after, 500ms) << command;
  }

  // Once the daemon answers again, so does the store, with the value as it was.
  keyring.resume();
  // Retried every 100 ms for up to 10 s until a read resolves, and it must return the value
  // written before the stop.
  auto outcome = dispatch("secure_get", {{"key", "access_token"}});
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!outcome.resolved && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100ms);
    outcome = dispatch("secure_get", {{"key", "access_token"}});
  }
  EXPECT_TRUE(outcome.resolved) << outcome.payload;
  EXPECT_EQ(outcome.payload, "kept");
  // Deleted so the kept token does not reach later tests.
  EXPECT_TRUE(dispatch("secure_delete", {{"key", "access_token"}}).resolved);
}

// Every probe is a fresh process, so each read finds what an earlier process stored. Set and
// delete resolve null, and a read of an absent key also resolves null rather than being rejected.
TEST(PersistenceTest, ValueWrittenByOneProcessIsReadByTheNext) {
  const std::string token = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiLhu4xrw7puIn0.c2ln";
  EXPECT_EQ(probe("secure_set", {{"key", "access_token"}, {"value", token}}), "resolved null\n");
  EXPECT_EQ(probe("secure_get", {{"key", "access_token"}}), resolved(token));
  EXPECT_EQ(probe("secure_get", {{"key", "access_token"}}), resolved(token));
  EXPECT_EQ(probe("secure_delete", {{"key", "access_token"}}), "resolved null\n");
  EXPECT_EQ(probe("secure_get", {{"key", "access_token"}}), "resolved null\n");
}

// The value is compared as the probe prints it, with every non-ASCII character escaped, so no
// console encoding enters the comparison.
TEST(PersistenceTest, NonAsciiValueSurvivesTheRestart) {
  const std::string user = "{\"name\":\"Ọlá Àdìgún\",\"city\":\"Ìbàdàn\",\"balance\":\"₦12,500\"}";
  EXPECT_EQ(probe("secure_set", {{"key", "user_json"}, {"value", user}}), "resolved null\n");
  EXPECT_EQ(probe("secure_get", {{"key", "user_json"}}), resolved(user));
  EXPECT_EQ(probe("secure_delete", {{"key", "user_json"}}), "resolved null\n");
}

// One way to make the store unreachable: a command line put before the probe, the environment
// changes for it, and the rejection text every command must give.
struct Unreachable {
  const char* name;
  std::vector<std::string> launcher;  // put before the probe
  EnvironmentChanges environment;
  std::string text;
};

class UnreachableStoreTest : public ::testing::TestWithParam<Unreachable> {
 protected:
  void SetUp() override {
    // Set and kept, so that a rejection can never be an empty store in disguise.
    ASSERT_EQ(probe("secure_set", {{"key", "access_token"}, {"value", "kept"}}), "resolved null\n");
  }
  // One scratch directory per test process, named by its process id and created on first use.
  static std::filesystem::path scratch() {
    static const auto dir = [] {
      auto path =
          std::filesystem::temp_directory_path() / ("norvane-no-bus-" + std::to_string(::getpid()));
      std::filesystem::create_directories(path);
      return path;
    }();
    return dir;
  }
};

TEST_P(UnreachableStoreTest, EveryCommandIsRejectedWithTheReason) {
  const auto& c = GetParam();
  auto environment = c.environment;
  // Any row that names XDG_RUNTIME_DIR gets the scratch directory in place of the row's value,
  // which gives the probe a runtime directory of its own.
  if (environment.contains("XDG_RUNTIME_DIR")) environment["XDG_RUNTIME_DIR"] = scratch().string();
  for (const auto& [command, arguments] : std::vector<std::pair<std::string, json>>{
           {"secure_get", {{"key", "access_token"}}},
           {"secure_set", {{"key", "access_token"}, {"value", "new"}}},
           {"secure_delete", {{"key", "access_token"}}}}) {
    auto argv = c.launcher;
    // The launcher, if there is one, wraps the probe, so the probe runs under whatever bus the
    // launcher starts.
    argv.insert(argv.end(), {NORVANE_CREDENTIAL_PROBE, command, arguments.dump()});
    EXPECT_EQ(run_process(argv, environment), rejected(c.text)) << command;
  }
  // Back in the normal environment, the value stored in SetUp is still there, so none of the
  // rejected writes or deletes reached it.
  EXPECT_EQ(probe("secure_get", {{"key", "access_token"}}), "resolved \"kept\"\n");
}

// Rows: no bus address and no display, so no bus can be found or autolaunched; an address whose
// socket path does not exist; and a private bus on which no service provides the Secret Service
// name.
INSTANTIATE_TEST_SUITE_P(
    Buses, UnreachableStoreTest,
    ::testing::Values(
        Unreachable{"no_session_bus",
                    {},
                    {{"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                     {"DISPLAY", std::nullopt},
                     {"XDG_RUNTIME_DIR", ""}},
                    "Couldn't access platform secure storage: Cannot autolaunch D-Bus without X11 "
                    "$DISPLAY"},
        Unreachable{"dead_bus",
                    {},
                    {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/norvane/bus"}},
                    "Couldn't access platform secure storage: Could not connect: No such file or "
                    "directory"},
        Unreachable{"bus_without_secret_service",
                    {"dbus-run-session", "--config-file=" NORVANE_BUS_WITHOUT_SERVICES, "--"},
                    {},
                    "Couldn't access platform secure storage: The name org.freedesktop.secrets "
                    "was not provided by any .service files"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MissingKeyringTest, ReadsFindNothingAndWritesAreRefused) {
  // A Secret Service whose user has no keyring yet, and no prompt to create one.
  const auto call = [](const std::string& command, const json& arguments) {
    return run_process({NORVANE_KEYRING_WRAPPER, "--without-login-keyring",
                        NORVANE_CREDENTIAL_PROBE, command, arguments.dump()});
  };
  // Reads and deletes find nothing and resolve null, while a write is rejected because the login
  // collection path does not exist.
  EXPECT_EQ(call("secure_get", {{"key", "access_token"}}), "resolved null\n");
  EXPECT_EQ(call("secure_set", {{"key", "access_token"}, {"value", "v"}}),
            rejected("Couldn't access platform secure storage: Object does not exist at path "
                     "“/org/freedesktop/secrets/collection/login”"));
  EXPECT_EQ(call("secure_delete", {{"key", "access_token"}}), "resolved null\n");
}

// Whether a value was stored before locking, the command to send, and the exact rejection text.
struct LockedCase {
  const char* name;
  bool stored_before;
  const char* command;
  std::string text;
};

class LockedCollectionTest : public ::testing::TestWithParam<LockedCase> {
 protected:
  // Runs even after a failed assertion, so later tests find the collection unlocked and no
  // refresh_token item.
  void TearDown() override {
    unlock_login_collection();
    clear_items("refresh_token");
  }
};

TEST_P(LockedCollectionTest, IsNoStorageAccessNeverAnAbsentValue) {
  const auto& c = GetParam();
  if (c.stored_before) {
    ASSERT_TRUE(dispatch("secure_set", {{"key", "refresh_token"}, {"value", "r"}}).resolved);
  }
  lock_login_collection();

  // Every command is sent a value. The text depends on whether an item existed: a stored item
  // gives the item's own refusal, and an absent one gives the collection's.
  const auto outcome = dispatch(c.command, {{"key", "refresh_token"}, {"value", "new"}});
  // Exactly one answer, so the locked store must neither stay silent nor answer twice.
  EXPECT_EQ(outcome.answers, 1);
  EXPECT_FALSE(outcome.resolved);
  EXPECT_EQ(outcome.payload, json(c.text));
}

// The common prefix of every no_storage_access text.
const std::string kLocked = "Couldn't access platform secure storage: ";

INSTANTIATE_TEST_SUITE_P(
    StoredAndAbsent, LockedCollectionTest,
    ::testing::Values(
        LockedCase{"get_stored", true, "secure_get",
                   kLocked + "Cannot get secret of a locked object"},
        LockedCase{"get_absent", false, "secure_get", kLocked + "The collection “Login” is locked"},
        LockedCase{"set_stored", true, "secure_set",
                   kLocked + "Cannot set secret of a locked item"},
        LockedCase{"set_absent", false, "secure_set",
                   kLocked + "Cannot create an item in a locked collection"},
        LockedCase{"delete_stored", true, "secure_delete", kLocked + "Cannot delete a locked item"},
        LockedCase{"delete_absent", false, "secure_delete",
                   kLocked + "The collection “Login” is locked"}),
    [](const auto& info) { return std::string(info.param.name); });

class SharedStoreTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Clears every user_json item, including both that were added, after each command.
  void TearDown() override { clear_items("user_json"); }
};

TEST_P(SharedStoreTest, TwoMatchingItemsAreAmbiguousAndNameNoSecret) {
  // Two items for one key make every command, read or write, fail as ambiguous.
  add_item("user_json", "first secret");
  add_item("user_json", "second secret");

  const auto outcome = dispatch(GetParam(), {{"key", "user_json"}, {"value", "third secret"}});
  EXPECT_FALSE(outcome.resolved);
  const auto text = outcome.payload.get<std::string>();
  // The text may hold only the two item paths, each ending in digits, so neither secret can appear
  // in it.
  EXPECT_TRUE(
      std::regex_match(text, std::regex(R"(Entry is matched by 2 credentials: \[)"
                                        R"(/org/freedesktop/secrets/collection/login/\d+, )"
                                        R"(/org/freedesktop/secrets/collection/login/\d+\])")))
      << text;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, SharedStoreTest,
                         ::testing::Values("secure_get", "secure_set", "secure_delete"));

class ForeignWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { clear_items("user_json"); }
};

TEST_F(ForeignWriterTest, BytesThatAreNotUtf8AreBadEncodingAndCanBeOverwritten) {
  // Written raw by the other writer, bytes that are not valid UTF-8 make the read fail with
  // bad_encoding's text.
  add_item("user_json", "caf\xE9");
  const auto read = dispatch("secure_get", {{"key", "user_json"}});
  EXPECT_FALSE(read.resolved);
  EXPECT_EQ(read.payload, "Data is not UTF-8 encoded");

  // The application's own write then replaces that item, since the read after it resolves to the
  // new value rather than failing as ambiguous.
  EXPECT_TRUE(dispatch("secure_set", {{"key", "user_json"}, {"value", "café"}}).resolved);
  EXPECT_EQ(dispatch("secure_get", {{"key", "user_json"}}).payload, "café");
}

}  // namespace
