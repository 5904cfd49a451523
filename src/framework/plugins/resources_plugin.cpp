/*
 * Gives the page a single `close` command that drops a resource from the table it shares with the
 * plugins that create resources.
 */
#include "framework/plugins/resources_plugin.hpp"

#include "framework/plugins/command_table.hpp"

namespace norvane::framework {
namespace {

class ResourcesPlugin final : public CommandTablePlugin {
 public:
  explicit ResourcesPlugin(std::shared_ptr<ResourceTable> resources)
      : resources_(std::move(resources)) {
    add("close", [this](const CallArgs& args) -> CommandResult {
      auto rid = args.id("rid");
      if (!rid) return std::unexpected(rid.error());
      // An unknown or already closed id is rejected rather than ignored; success resolves with
      // null.
      if (!resources_->close(*rid)) {
        return std::unexpected("no resource with id " + std::to_string(*rid));
      }
      return nullptr;
    });
  }

  std::string name() const override { return "resources"; }

 private:
  std::shared_ptr<ResourceTable> resources_;
};

}  // namespace

std::unique_ptr<Plugin> make_resources_plugin(std::shared_ptr<ResourceTable> resources) {
  return std::make_unique<ResourcesPlugin>(std::move(resources));
}

}  // namespace norvane::framework
