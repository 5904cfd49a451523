#include "lib/run_app.hpp"

namespace {

// The executable's user entry: nothing but the run function.
void app_main() { norvane::run_app(); }

}  // namespace

int main() { app_main(); }
