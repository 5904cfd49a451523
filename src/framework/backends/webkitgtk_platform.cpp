// WebKitGTK 4.1 backend: the GTK main loop, the one web context its windows share (persistent
// storage, the application's scheme, downloads) and, in the automation build, WebDriver's session.

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <string>

#include "framework/backends/glib_ptr.hpp"
#include "framework/backends/render_node.hpp"
#include "framework/backends/webkitgtk_downloads.hpp"
#include "framework/backends/webkitgtk_printing.hpp"
#include "framework/backends/webkitgtk_scheme.hpp"
#include "framework/backends/webkitgtk_window.hpp"
#include "framework/engine_environment.hpp"
#include "framework/platform.hpp"

namespace norvane::framework {
namespace {

#ifdef NORVANE_AUTOMATION
/// Test builds only: the command-line argument `name` (the argument whole, or its value after
/// `name=` when `name` ends in "="), as the WebDriver session passes them.
std::optional<std::string> test_argument(std::string_view name) {
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  std::string arg;
  while (std::getline(cmdline, arg, '\0')) {
    if (name.ends_with('=') ? arg.starts_with(name) : arg == name) return arg.substr(name.size());
  }
  return std::nullopt;
}

// The WebDriver session starts the executable with --automation.
bool started_for_automation() { return test_argument("--automation").has_value(); }

using ApplicationInfoPtr = glib::handle<WebKitApplicationInfo, webkit_application_info_unref>;
#endif

std::string data_directory(const std::string& identifier, const char* base) {
  return std::string(base) + "/" + identifier;
}

// A machine with no locale set (C or POSIX, as in many containers and kiosk images) would give
// the page ICU's POSIX locale, which writes amounts without digit grouping ("19500"); such a
// machine gets American English instead. Any real locale is left to WebKit.
void prefer_a_real_language(WebKitWebContext* context) {
  const char* const* names = g_get_language_names();
  const std::string_view first = names[0] != nullptr ? names[0] : "C";
  if (first != "C" && first != "POSIX" && !first.starts_with("C.")) return;
  const char* const languages[] = {"en-US", nullptr};
  webkit_web_context_set_preferred_languages(context, languages);
}

// The page draws without the GPU (leave_out_unused_engine_parts), so the UI process never shows a
// GPU buffer: WebKit's check for the DMA-BUF renderer, which opens an EGL display and loads the GL
// driver (a software one with LLVM where there is no GPU), only delays the window, and GTK's own
// GL probe of the display likewise. Set before GTK and WebKit start, while no other thread runs.
void draw_without_the_gpu() {
  set_engine_variable("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
  set_engine_variable("GDK_GL", "disable");
  // Launching the web process, WebKit looks for the render node to hand it (used only for GPU
  // buffers, which this window never draws into) by opening an EGL display here unless it is
  // named: the GL driver (a software one with LLVM where there is no GPU) loaded on the main
  // thread while the page waits to start. Named from the device directory instead; a machine
  // without one gets a path that is no device, so that the web process, like the EGL display
  // would have, finds none.
  set_engine_variable("WEBKIT_WEB_RENDER_DEVICE_FILE", first_render_node().value_or("/dev/null"));
}

class WebKitGtkPlatform final : public Platform {
 public:
  std::expected<void, std::string> create_event_loop(const std::string& identifier) override {
    draw_without_the_gpu();
    if (!gtk_init_check(nullptr, nullptr)) return std::unexpected("cannot open the display");
    g_set_prgname(identifier.c_str());

    // Local storage holds the offline queues: it must live in a persistent directory.
    const std::string data = data_directory(identifier, g_get_user_data_dir());
    const std::string cache = data_directory(identifier, g_get_user_cache_dir());
    glib::object_ptr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
    shared_.context.reset(webkit_web_context_new_with_website_data_manager(manager.get()));
    // One page, served from memory, that never goes back: no back-forward cache, no disk cache,
    // and the smallest memory cache.
    webkit_web_context_set_cache_model(shared_.context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    prefer_a_real_language(shared_.context.get());

    app_scheme::serve(shared_.context.get(), &shared_.assets);
    downloads::handle_downloads(shared_.context.get());
#ifdef NORVANE_AUTOMATION
    if (started_for_automation()) enable_automation();
#endif
    return {};
  }

  std::expected<std::unique_ptr<Window>, std::string> create_window(
      const WindowSettings& settings, const WebViewSetup& setup) override {
    shared_.assets = setup.assets;
    return make_window(settings, setup, shared_);
  }

  void run(std::function<void()> on_ready) override {
    on_ready_ = std::move(on_ready);
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE,
        [](gpointer self) -> gboolean {
          static_cast<WebKitGtkPlatform*>(self)->on_ready_();
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
    gtk_main();
  }

  void quit() override { gtk_main_quit(); }

 private:
#ifdef NORVANE_AUTOMATION
  void enable_automation() {
    shared_.automation = true;
    webkit_web_context_set_automation_allowed(shared_.context.get(), TRUE);
    g_signal_connect(
        shared_.context.get(), "automation-started",
        G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
          ApplicationInfoPtr info(webkit_application_info_new());
          webkit_application_info_set_name(info.get(), "Norvane");
          webkit_automation_session_set_application_info(session, info.get());
          g_signal_connect(session, "create-web-view",
                           G_CALLBACK(+[](WebKitAutomationSession*, gpointer d) {
                             return static_cast<SharedWebContext*>(d)->automation_view;
                           }),
                           data);
        }),
        &shared_);
    // Under automation the page's own prints return at once: a test started with
    // --print-to=<file> has the window print its page there, as the page's print would, on
    // SIGUSR1. Nothing of it reaches the page.
    if (auto target = test_argument("--print-to=")) {
      print_target_ = std::move(*target);
      g_unix_signal_add(
          SIGUSR1,
          +[](gpointer self_ptr) -> gboolean {
            auto* self = static_cast<WebKitGtkPlatform*>(self_ptr);
            if (self->shared_.automation_view) {
              printing::print_to_pdf(self->shared_.automation_view, self->print_target_);
            }
            return G_SOURCE_CONTINUE;
          },
          this);
    }
  }
  std::string print_target_;
#endif

  SharedWebContext shared_;
  std::function<void()> on_ready_;
};

}  // namespace

std::unique_ptr<Platform> make_platform() { return std::make_unique<WebKitGtkPlatform>(); }

}  // namespace norvane::framework
