#pragma once
// What a platform window offers to the framework's plugins. Called on the main thread only.

#include <optional>
#include <string>
#include <vector>

namespace norvane::framework {

struct PhysicalSize {
  int width = 0, height = 0;
};
struct PhysicalPosition {
  int x = 0, y = 0;
};
struct Monitor {
  std::optional<std::string> name;
  PhysicalSize size;
  PhysicalPosition position;
  PhysicalPosition work_area_position;
  PhysicalSize work_area_size;
  double scale_factor = 1.0;
};

class Window {
 public:
  virtual ~Window() = default;

  [[nodiscard]] virtual std::string label() const = 0;
  [[nodiscard]] virtual std::string title() const = 0;
  /// The address of the page the web view has actually loaded (never what the page claims).
  [[nodiscard]] virtual std::string page_uri() const = 0;
  [[nodiscard]] virtual double scale_factor() const = 0;
  [[nodiscard]] virtual PhysicalPosition inner_position() const = 0;
  [[nodiscard]] virtual PhysicalPosition outer_position() const = 0;
  [[nodiscard]] virtual PhysicalSize inner_size() const = 0;
  [[nodiscard]] virtual PhysicalSize outer_size() const = 0;
  [[nodiscard]] virtual bool is_fullscreen() const = 0;
  [[nodiscard]] virtual bool is_minimized() const = 0;
  [[nodiscard]] virtual bool is_maximized() const = 0;
  [[nodiscard]] virtual bool is_focused() const = 0;
  [[nodiscard]] virtual bool is_decorated() const = 0;
  [[nodiscard]] virtual bool is_resizable() const = 0;
  [[nodiscard]] virtual bool is_maximizable() const = 0;
  [[nodiscard]] virtual bool is_minimizable() const = 0;
  [[nodiscard]] virtual bool is_closable() const = 0;
  [[nodiscard]] virtual bool is_visible() const = 0;
  [[nodiscard]] virtual bool is_enabled() const = 0;
  [[nodiscard]] virtual bool is_always_on_top() const = 0;
  [[nodiscard]] virtual std::optional<std::string> theme() const = 0;
  [[nodiscard]] virtual std::optional<Monitor> current_monitor() const = 0;
  [[nodiscard]] virtual std::optional<Monitor> primary_monitor() const = 0;
  [[nodiscard]] virtual std::vector<Monitor> available_monitors() const = 0;
  [[nodiscard]] virtual std::optional<Monitor> monitor_from_point(double x, double y) const = 0;
  [[nodiscard]] virtual PhysicalPosition cursor_position() const = 0;
  virtual void toggle_maximize() = 0;
  virtual void toggle_devtools() = 0;
  /// Runs a script in the window's page (used to deliver events to the page).
  virtual void evaluate_script(const std::string& script) = 0;
};

}  // namespace norvane::framework
