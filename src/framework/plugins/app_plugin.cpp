#include "framework/plugins/app_plugin.hpp"

#include <map>

#include "framework/app_context.hpp"
#include "framework/core_plugins.hpp"
#include "framework/plugins/command_table.hpp"

namespace norvane::framework {
namespace {

using nlohmann::json;

class AppPlugin final : public CommandTablePlugin {
 public:
  AppPlugin() {
    add("name", [this](const CallArgs&) -> CommandResult {
      const AppContext& context = host().context();
      return context.configuration.product_name.value_or(context.package.name);
    });
    add("version", [this](const CallArgs&) -> CommandResult {
      const AppContext& context = host().context();
      return context.configuration.version.value_or(context.package.version.to_string());
    });
    add("identifier", [this](const CallArgs&) -> CommandResult {
      return host().context().configuration.identifier;
    });
    add("framework_version",
        [](const CallArgs&) -> CommandResult { return std::string(framework_version); });
    // A Linux build is not told how it was packaged.
    add("bundle_type", [](const CallArgs&) -> CommandResult { return nullptr; });
    add("supports_multiple_windows", [](const CallArgs&) -> CommandResult { return true; });
    add("register_listener", [this](const CallArgs& args) { return register_listener(args); });
    add("remove_listener", [this](const CallArgs& args) { return remove_listener(args); });
  }

  std::string name() const override { return "app"; }

 private:
  // Nothing on this platform raises application events yet; listeners are kept so that a page
  // can register and remove them as it would anywhere else.
  CommandResult register_listener(const CallArgs& args) {
    auto event = args.string("event");
    if (!event) return std::unexpected(event.error());
    if (event->empty()) return args.invalid("event", "expected an event name");
    const std::uint32_t id = next_id_++;
    listeners_.emplace(id, std::move(*event));
    return id;
  }

  // Removing a listener that is already gone succeeds: pages clean up more than once.
  CommandResult remove_listener(const CallArgs& args) {
    auto event = args.string("event");
    if (!event) return std::unexpected(event.error());
    auto id = args.id("id");
    if (!id) return std::unexpected(id.error());
    const auto listener = listeners_.find(*id);
    if (listener != listeners_.end() && listener->second == *event) listeners_.erase(listener);
    return nullptr;
  }

  std::map<std::uint32_t, std::string> listeners_;
  std::uint32_t next_id_ = 1;
};

}  // namespace

std::unique_ptr<Plugin> make_app_plugin() { return std::make_unique<AppPlugin>(); }

}  // namespace norvane::framework
