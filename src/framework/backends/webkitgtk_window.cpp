/*
 * Builds the framework's window from a GTK toplevel that holds one WebKit web view. The page
 * bridge's script messages are wired to the command callback, and the window's destroy signal to
 * the closed callback. The constructor creates the GTK window, then the view on the shared
 * context, with downloads, receipt printing and reduced engine settings. It then loads the page
 * and shows the window. Queries read GTK and GDK state and multiply it by the window's scale
 * factor to report physical pixels. Destroying the object destroys the GTK window, unless GTK
 * already did; in that case on_destroy has cleared window_ first.
 */
#include "framework/backends/webkitgtk_window.hpp"

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/backends/webkitgtk_bridge.hpp"
#include "framework/backends/webkitgtk_downloads.hpp"
#include "framework/backends/webkitgtk_printing.hpp"
#include "framework/scheme.hpp"

namespace norvane::framework {
namespace {

class WebKitWindow final : public Window {
 public:
  // Members are initialised in declaration order, and token_ is declared before view_. That order
  // matters: the view's content manager is built from token_ and takes this as its message
  // handler's data.
  WebKitWindow(const WindowSettings& settings, const WebViewSetup& setup, SharedWebContext& shared)
      : label_(settings.label),
        token_(page_bridge::random_token()),
        on_command_(setup.on_command),
        on_closed_(setup.on_closed),
        window_(new_gtk_window(settings, setup.icon)),
        view_(new_web_view(settings, shared,
                           page_bridge::content_manager(token_, setup.page_scripts,
                                                        &WebKitWindow::on_script_message, this))) {
    // The container sinks the view's floating reference, so the view is destroyed together with
    // the window and view_ is never unreferenced on its own.
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(&WebKitWindow::on_destroy), this);
    g_signal_connect(view_, "close", G_CALLBACK(&WebKitWindow::on_view_close), this);

    // An address without "://" is taken as a page of the application's own. For example,
    // "index.html" becomes application_start_prefix followed by "index.html".
    const std::string url = settings.url.find("://") == std::string::npos
                                ? std::string(application_start_prefix) + settings.url
                                : settings.url;
    webkit_web_view_load_uri(view_, url.c_str());

    // Maximize and fullscreen are requested before the window is shown, and GTK applies them when
    // the window is mapped.
    if (settings.maximized) gtk_window_maximize(window_);
    if (settings.fullscreen) gtk_window_fullscreen(window_);
    if (settings.visible) {
      gtk_widget_show_all(GTK_WIDGET(window_));
      // Focus is presented only for a window that is also shown.
      if (settings.focus) gtk_window_present(window_);
    }
  }

  ~WebKitWindow() override {
    if (window_) {
      // Disconnecting by this first keeps on_destroy from calling on_closed_ for a destruction
      // that the owner started itself. A null window_ means GTK has already destroyed the window,
      // so nothing is left to destroy.
      g_signal_handlers_disconnect_by_data(window_, this);
      gtk_widget_destroy(GTK_WIDGET(window_));
    }
  }

  std::string label() const override { return label_; }
  std::string title() const override {
    const char* title = gtk_window_get_title(window_);
    return title ? title : "";
  }
  std::string page_uri() const override {
    const char* uri = webkit_web_view_get_uri(view_);
    return uri ? uri : "";
  }
  double scale_factor() const override { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }
  PhysicalPosition inner_position() const override {
    PhysicalPosition position = outer_position();
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(view_));
    // Once the view is realised, the position is the view's origin on screen, read from its
    // GdkWindow.
    if (gdk) gdk_window_get_origin(gdk, &position.x, &position.y);
    return scaled(position);
  }
  PhysicalPosition outer_position() const override {
    PhysicalPosition position;
    gtk_window_get_position(window_, &position.x, &position.y);
    return scaled(position);
  }
  PhysicalSize inner_size() const override {
    GtkAllocation allocation;
    // The view's allocation is the content area, without the window's decorations.
    gtk_widget_get_allocation(GTK_WIDGET(view_), &allocation);
    return scaled(PhysicalSize{allocation.width, allocation.height});
  }
  PhysicalSize outer_size() const override {
    PhysicalSize size;
    gtk_window_get_size(window_, &size.width, &size.height);
    return scaled(size);
  }
  bool is_fullscreen() const override { return has_state(GDK_WINDOW_STATE_FULLSCREEN); }
  bool is_minimized() const override { return has_state(GDK_WINDOW_STATE_ICONIFIED); }
  bool is_maximized() const override { return gtk_window_is_maximized(window_); }
  bool is_focused() const override { return gtk_window_is_active(window_); }
  bool is_decorated() const override { return gtk_window_get_decorated(window_); }
  bool is_resizable() const override { return gtk_window_get_resizable(window_); }
  // Maximizable follows resizability, so a window that cannot resize reports that it cannot be
  // maximised.
  bool is_maximizable() const override { return gtk_window_get_resizable(window_); }
  bool is_minimizable() const override { return true; }
  bool is_closable() const override { return gtk_window_get_deletable(window_); }
  bool is_visible() const override { return gtk_widget_get_visible(GTK_WIDGET(window_)); }
  bool is_enabled() const override { return gtk_widget_get_sensitive(GTK_WIDGET(window_)); }
  bool is_always_on_top() const override { return has_state(GDK_WINDOW_STATE_ABOVE); }
  std::optional<std::string> theme() const override {
    gboolean dark = FALSE;
    // Reads the global GTK setting, not anything of this window, and always returns a value:
    // "dark" when the dark theme is preferred, otherwise "light".
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return std::string(dark ? "dark" : "light");
  }
  std::optional<Monitor> current_monitor() const override {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    if (!gdk || !display) return std::nullopt;
    return describe(gdk_display_get_monitor_at_window(display, gdk));
  }
  std::optional<Monitor> primary_monitor() const override {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    return display ? describe(gdk_display_get_primary_monitor(display)) : std::nullopt;
  }
  std::vector<Monitor> available_monitors() const override {
    std::vector<Monitor> monitors;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    // The display is checked in the loop condition, so a missing display gives an empty list.
    // Monitors that describe cannot read are left out.
    for (int i = 0; display && i < gdk_display_get_n_monitors(display); ++i) {
      if (auto monitor = describe(gdk_display_get_monitor(display, i)))
        monitors.push_back(*monitor);
    }
    return monitors;
  }
  std::optional<Monitor> monitor_from_point(double x, double y) const override {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    if (!display) return std::nullopt;
    // The coordinates are truncated toward zero and passed to GDK as given, without dividing by
    // any scale factor.
    return describe(
        gdk_display_get_monitor_at_point(display, static_cast<int>(x), static_cast<int>(y)));
  }
  PhysicalPosition cursor_position() const override {
    PhysicalPosition position;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    // Without a display, seat or pointer, the position stays default-constructed before it is
    // scaled.
    if (pointer) gdk_device_get_position(pointer, nullptr, &position.x, &position.y);
    return scaled(position);
  }
  void toggle_maximize() override {
    if (gtk_window_is_maximized(window_))
      gtk_window_unmaximize(window_);
    else
      gtk_window_maximize(window_);
  }
  void toggle_devtools() override {
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
    // The inspector counts as open when it is attached to the view or already has its own view. In
    // either case it is closed; otherwise it is shown.
    if (webkit_web_inspector_is_attached(inspector) ||
        webkit_web_inspector_get_web_view(inspector)) {
      webkit_web_inspector_close(inspector);
    } else {
      webkit_web_inspector_show(inspector);
    }
  }
  void evaluate_script(const std::string& script) override {
    // Runs in the page's default world with no callback, so the script's result and any error are
    // dropped.
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  static GtkWindow* new_gtk_window(const WindowSettings& settings, const WindowIcon* icon) {
    GtkWindow* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window, settings.title.c_str());
    gtk_window_set_default_size(window, static_cast<int>(settings.width),
                                static_cast<int>(settings.height));
    gtk_window_set_resizable(window, settings.resizable);
    gtk_window_set_decorated(window, settings.decorations);
    gtk_window_set_deletable(window, settings.closable);
    gtk_window_set_keep_above(window, settings.always_on_top);
    gtk_window_set_keep_below(window, settings.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(window, settings.skip_taskbar);
    gtk_window_set_accept_focus(window, settings.focusable);
    gtk_window_set_position(window, settings.center ? GTK_WIN_POS_CENTER : GTK_WIN_POS_NONE);
    // A position is applied only when both x and y are given; otherwise placement is left to the
    // window manager or to GTK_WIN_POS_CENTER.
    if (settings.x && settings.y) {
      gtk_window_move(window, static_cast<int>(*settings.x), static_cast<int>(*settings.y));
    }
    limit_size(window, settings);
    // An icon with zero width or height is skipped. The row stride is four bytes per pixel of
    // RGBA.
    if (icon && icon->width && icon->height) {
      // The pixels stay in read-only data; the pixbuf only refers to them.
      glib::object_ptr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(
          icon->rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon->width),
          static_cast<int>(icon->height), static_cast<int>(icon->width * 4), nullptr, nullptr));
      gtk_window_set_icon(window, pixbuf.get());
    }
    return window;
  }

  // Hints are set only when at least one bound is given. A missing minimum is 0 and a missing
  // maximum is G_MAXSHORT; for example, only max_width 1200 limits the window to 1200 ×
  // G_MAXSHORT.
  static void limit_size(GtkWindow* window, const WindowSettings& settings) {
    if (!settings.min_width && !settings.min_height && !settings.max_width && !settings.max_height)
      return;
    GdkGeometry geometry{};
    int hints = 0;
    if (settings.min_width || settings.min_height) {
      geometry.min_width = static_cast<int>(settings.min_width.value_or(0));
      geometry.min_height = static_cast<int>(settings.min_height.value_or(0));
      hints |= GDK_HINT_MIN_SIZE;
    }
    if (settings.max_width || settings.max_height) {
      geometry.max_width = static_cast<int>(settings.max_width.value_or(G_MAXSHORT));
      geometry.max_height = static_cast<int>(settings.max_height.value_or(G_MAXSHORT));
      hints |= GDK_HINT_MAX_SIZE;
    }
    gtk_window_set_geometry_hints(window, nullptr, &geometry, static_cast<GdkWindowHints>(hints));
  }

  // The view holds the content manager from here on.
  static WebKitWebView* new_web_view(const WindowSettings& settings, SharedWebContext& shared,
                                     glib::object_ptr<WebKitUserContentManager> content) {
    // The web context, content manager and automation flag are passed as properties when the view
    // is constructed, since the view takes them only at creation.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", shared.context.get(), "user-content-manager",
        content.get(), "is-controlled-by-automation", shared.automation, nullptr));
    // Under automation, each new view replaces the previous one as the view the session drives.
    if (shared.automation) shared.automation_view = view;
    // The download and print handlers are connected here, before the constructor loads any page.
    downloads::keep_files_out_of_the_view(view);
    printing::print_on_receipt_roll(view);

    WebKitSettings* web_settings = webkit_web_view_get_settings(view);
    leave_out_unused_engine_parts(web_settings);
    webkit_settings_set_enable_javascript(web_settings, !settings.javascript_disabled);
    // Developer tools stay off unless the settings turn them on.
    webkit_settings_set_enable_developer_extras(web_settings, settings.devtools.value_or(false));
    if (settings.user_agent)
      webkit_settings_set_user_agent(web_settings, settings.user_agent->c_str());
    return view;
  }

  // The window shows one page that never navigates away, plays no media and draws nothing in 3D:
  // what the engine would keep or start for those only costs memory and start-up time. Drawing
  // without the GPU keeps the GL driver (a software one, where there is no GPU) and its buffers
  // out of the web process; the counter's grid and the charts draw as fast without it.
  static void leave_out_unused_engine_parts(WebKitSettings* web_settings) {
    webkit_settings_set_hardware_acceleration_policy(web_settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_page_cache(web_settings, FALSE);
    webkit_settings_set_enable_webgl(web_settings, FALSE);
    webkit_settings_set_enable_webaudio(web_settings, FALSE);
    webkit_settings_set_enable_media(web_settings, FALSE);
    webkit_settings_set_enable_mediasource(web_settings, FALSE);
    webkit_settings_set_enable_encrypted_media(web_settings, FALSE);
    webkit_settings_set_enable_media_stream(web_settings, FALSE);
    webkit_settings_set_enable_webrtc(web_settings, FALSE);
  }

  // Main thread.
  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer self_ptr) {
    auto* self = static_cast<WebKitWindow*>(self_ptr);
    // The call is built from the message, this window's token and the address of the page loaded
    // in the view, never an address taken from the message. When no call comes back, nothing more
    // is done with the message.
    auto call = page_bridge::call_of(message, reply, self->token_, self->page_uri());
    if (!call) return TRUE;
    call->window_label = self->label_;
    // Without a command handler, every call is rejected as not found, so each accepted call still
    // gets exactly one answer. Returning TRUE tells WebKit that the reply is taken care of.
    if (!self->on_command_) {
      call->responder.reject("Command " + call->command + " not found");
      return TRUE;
    }
    self->on_command_(std::move(*call));
    return TRUE;
  }

  static void on_destroy(GtkWidget*, gpointer self_ptr) {
    auto* self = static_cast<WebKitWindow*>(self_ptr);
    // window_ is cleared first, so that the destructor and on_view_close do not destroy a widget
    // that GTK is already destroying.
    self->window_ = nullptr;
    // The handler deletes this window, the handler itself and the label with it: it runs from
    // copies of its own.
    const auto on_closed = self->on_closed_;
    const std::string label = self->label_;
    if (on_closed) on_closed(label);
  }

  static void on_view_close(WebKitWebView*, gpointer self_ptr) {
    auto* self = static_cast<WebKitWindow*>(self_ptr);
    // The page's own close request lands here. The window is destroyed only while it still exists,
    // and destroying it runs on_destroy.
    if (self->window_) gtk_widget_destroy(GTK_WIDGET(self->window_));
  }

  bool has_state(GdkWindowState state) const {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
    // Without a realised GdkWindow, every state reads false.
    return gdk && (gdk_window_get_state(gdk) & state);
  }
  int scale() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }
  // Each value is multiplied by GTK's integer scale. At scale 2, a logical 100 × 50 becomes 200 ×
  // 100 physical pixels.
  PhysicalPosition scaled(PhysicalPosition p) const { return {p.x * scale(), p.y * scale()}; }
  PhysicalSize scaled(PhysicalSize s) const { return {s.width * scale(), s.height * scale()}; }
  static std::optional<Monitor> describe(GdkMonitor* monitor) {
    if (!monitor) return std::nullopt;
    Monitor out;
    if (const char* model = gdk_monitor_get_model(monitor)) out.name = model;
    GdkRectangle geometry, work;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    // Geometry and work area are multiplied by the monitor's own scale factor, which can differ
    // from the window's. A monitor without a model name keeps its default name.
    const int factor = gdk_monitor_get_scale_factor(monitor);
    out.scale_factor = factor;
    out.size = {geometry.width * factor, geometry.height * factor};
    out.position = {geometry.x * factor, geometry.y * factor};
    out.work_area_size = {work.width * factor, work.height * factor};
    out.work_area_position = {work.x * factor, work.y * factor};
    return out;
  }

  std::string label_;
  // This token is given to the content manager and passed to call_of with each message.
  std::string token_;
  std::function<void(Invocation)> on_command_;
  std::function<void(const std::string&)> on_closed_;
  // Null once GTK has destroyed the window.
  GtkWindow* window_;
  // A child of window_, destroyed together with it.
  WebKitWebView* view_;
};

}  // namespace

std::unique_ptr<Window> make_window(const WindowSettings& settings, const WebViewSetup& setup,
                                    SharedWebContext& shared) {
  return std::make_unique<WebKitWindow>(settings, setup, shared);
}

}  // namespace norvane::framework
