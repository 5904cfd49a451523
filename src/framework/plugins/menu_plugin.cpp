/*
 * Registers under the name "menu" but declines every command by returning false from `handle`.
 */
#include "framework/plugins/menu_plugin.hpp"

namespace norvane::framework {
namespace {

class MenuPlugin final : public Plugin {
 public:
  std::string name() const override { return "menu"; }
  bool handle(std::string_view, Invocation&) override { return false; }
};

}  // namespace

std::unique_ptr<Plugin> make_menu_plugin() { return std::make_unique<MenuPlugin>(); }

}  // namespace norvane::framework
