/*
 * Assembles and starts the application. The builder gets the shell plugin, the command dispatcher
 * as its invoke handler and an empty setup. The context is built on its own thread before the app
 * is built from it and run.
 */
#include "lib/run_app.hpp"

#include <cstdio>
#include <cstdlib>

#include "framework/application.hpp"
#include "framework/fatal.hpp"
#include "framework/plugins/shell_plugin.hpp"
#include "lib/command_dispatcher.hpp"
#include "lib/context_thread.hpp"
#include "lib/generated_context.hpp"

namespace norvane {

void run_app() {
  framework::Builder builder;
  builder.plugin(framework::make_shell_plugin());
  builder.invoke_handler(&command_dispatcher);
  builder.setup([](framework::Application&) -> std::expected<void, std::string> { return {}; });

  // The context is one large structure; it is filled on a thread with a generous stack.
  auto context = run_on_thread<framework::AppContext>(
      "build-context", context_thread_stack_bytes,
      [assets = embedded_assets()]() mutable { return build_context(std::move(assets)); });
  if (!context) {
    // Only a failure to create the thread gets a fatal message; any other failure of the thread is
    // reported on stderr and ends the process with status 101.
    if (context.error() == ThreadFailure::cannot_create) {
      framework::fatal("unable to create thread with 8MiB stack");
    }
    std::fputs("the generated context panicked during its creation\n", stderr);
    std::exit(101);
  }

  auto app = builder.build(std::move(*context));
  if (!app) framework::fatal("error while running norvane application: " + app.error());
  (*app)->run();
}

}  // namespace norvane
