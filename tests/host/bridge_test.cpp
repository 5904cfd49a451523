/*
 * Drives CommandBridge through a Harness that wires the application's command authority, one fake
 * window plugin and a fallback handler that answers only secure_get. Each call builds an
 * Invocation whose responder records into a shared Answer, so a test can check that a dispatch
 * answered exactly once, with its flag and payload. The cases cover unknown and wrongly cased
 * commands, foreign origins, another window, a throwing plugin and a failing argument reader, plus
 * is_application_page's origin check.
 */
#include "framework/bridge.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "lib/generated_context.hpp"

using namespace norvane;
using framework::Invocation;
using framework::Responder;

namespace {

// count is how many times the responder fired; the tests expect exactly 1.
struct Answer {
  int count = 0;
  bool ok = false;
  nlohmann::json payload;
};

// Resolves title, throws on is_visible, and returns false for any other command, which the bridge
// reports as not found.
class FakeWindowPlugin final : public framework::Plugin {
 public:
  std::string name() const override { return "window"; }
  bool handle(std::string_view command, Invocation& call) override {
    if (command == "title") {
      call.responder.resolve("Norvane");
      return true;
    }
    if (command == "is_visible") throw std::runtime_error("no window");
    return false;
  }
};

struct Harness {
  framework::CommandAuthority authority = make_command_authority();
  FakeWindowPlugin window_plugin;
  // Returning false tells the bridge that this handler did not take the command.
  framework::CommandBridge bridge{authority, {&window_plugin}, [](Invocation& call) {
                                    if (call.command != "secure_get") return false;
                                    call.responder.resolve("stored");
                                    return true;
                                  }};

  Answer call(const std::string& command,
              const std::string& origin = "norvane://localhost/index.html",
              const std::string& window = "main", framework::ArgumentReader reader = nullptr) {
    // Shared so the responder the bridge holds and this function write and read the same Answer.
    auto answer = std::make_shared<Answer>();
    Invocation invocation;
    invocation.command = command;
    invocation.window_label = window;
    invocation.origin = origin;
    invocation.read_arguments = std::move(reader);
    invocation.responder = Responder([answer](bool ok, const nlohmann::json& payload) {
      answer->count++;
      answer->ok = ok;
      answer->payload = payload;
    });
    bridge.dispatch(std::move(invocation));
    // Copied straight after dispatch, so only an answer given during dispatch is seen.
    return *answer;
  }
};

}  // namespace

TEST(CommandBridge, AnswersEveryCallExactlyOnce) {
  Harness harness;
  struct Case {
    const char* command;
    const char* origin;
    bool ok;
    nlohmann::json payload;
  };
  const char* own = "norvane://localhost/";
  const char* foreign = "http://127.0.0.1:8000/";
  // window|close is refused by the ACL even from the page, while window|is_focused gets past it
  // and is then not found because the plugin declines it.
  const Case cases[] = {
      {"secure_get", own, true, "stored"},
      {"secure_lookup", own, false, "Command secure_lookup not found"},
      {"Secure_get", own, false, "Command Secure_get not found"},
      {"secure_get", foreign, false, "Command secure_get not allowed by ACL"},
      {"plugin:window|title", own, true, "Norvane"},
      {"plugin:window|title", foreign, false, "Command plugin:window|title not allowed by ACL"},
      {"plugin:window|close", own, false, "Command plugin:window|close not allowed by ACL"},
      {"plugin:window|is_visible", own, false, "no window"},  // a throwing command still answers
      {"plugin:window|is_focused", own, false, "Command plugin:window|is_focused not found"},
      {"plugin:tray|new", own, false, "Command plugin:tray|new not found"},
      {"plugin:nothing", own, false, "Command plugin:nothing not allowed by ACL"},
  };
  for (const auto& c : cases) {
    const Answer answer = harness.call(c.command, c.origin);
    EXPECT_EQ(answer.count, 1) << c.command;
    EXPECT_EQ(answer.ok, c.ok) << c.command;
    EXPECT_EQ(answer.payload, c.payload) << c.command;
  }
}

TEST(CommandBridge, RefusesPluginCommandsFromOtherWindows) {
  Harness harness;
  // The right origin but another window label is still refused.
  const Answer answer = harness.call("plugin:window|title", "norvane://localhost/", "second");
  EXPECT_EQ(answer.payload, "Command plugin:window|title not allowed by ACL");
}

TEST(CommandBridge, ReadsTheArgumentsOnlyOnceTheAuthorityHasLetTheCallThrough) {
  Harness harness;
  int reads = 0;
  // Counts each read and always fails, so any read would show in reads and in the payload.
  const auto unreadable = [&]() -> std::expected<nlohmann::json, std::string> {
    ++reads;
    return std::unexpected("the arguments are nested deeper than 32 levels");
  };
  // A caller that is not the page has nothing of its message read, and learns nothing of it.
  for (const char* command : {"secure_get", "plugin:window|title", "plugin:window|close"}) {
    // close is sent from the page, since the ACL refuses it there anyway; the other two come from
    // a foreign origin.
    const char* origin = std::string_view(command) == "plugin:window|close"
                             ? "norvane://localhost/"
                             : "http://127.0.0.1:8000/";
    EXPECT_EQ(harness.call(command, origin, "main", unreadable).payload,
              "Command " + std::string(command) + " not allowed by ACL");
  }
  // No refused call read its arguments.
  EXPECT_EQ(reads, 0);

  const Answer own = harness.call("secure_get", "norvane://localhost/", "main", unreadable);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(own.count, 1);
  // The reader's failure reaches the caller prefixed with the command's name.
  EXPECT_EQ(own.payload,
            "invalid args for command `secure_get`: the arguments are nested deeper than 32 "
            "levels");
}

TEST(CommandBridge, TellsTheApplicationsPagesFromOthers) {
  // Only the norvane scheme with the exact host localhost and no port counts; a longer host, a
  // port, another scheme or no URL does not.
  EXPECT_TRUE(framework::is_application_page("norvane://localhost/index.html"));
  EXPECT_TRUE(framework::is_application_page("norvane://localhost"));
  EXPECT_FALSE(framework::is_application_page("norvane://localhost.evil/"));
  EXPECT_FALSE(framework::is_application_page("norvane://localhost:81/"));
  EXPECT_FALSE(framework::is_application_page("https://localhost/"));
  EXPECT_FALSE(framework::is_application_page("about:blank"));
  EXPECT_FALSE(framework::is_application_page(""));
}
