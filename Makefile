# Two entry points: `make run` (the application against the local stand-in service with demo
# data) and `make test` (every test). Both install what they need first.

MAKEFLAGS += --no-print-directory

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# The address the front end is built to talk to; a release build passes the real service's.
SERVICE_URL ?= http://127.0.0.1:4100

.PHONY: all deps web host run test sanitize lint test-web test-service test-host test-windows \
        test-browser test-desktop bench clean typecheck bundle configure compile

all: host

deps:
	@./scripts/install-deps

# The type check, the bundle and the native build share nothing until the bundle is embedded, and
# the type check and the configure step use one core each: they run side by side (a sub-make, so
# that `make` alone runs them so).
web: deps
	@$(MAKE) -j typecheck bundle

host: deps
	@$(MAKE) -j typecheck compile

typecheck:
	npx tsc -p tsconfig.json --noEmit

bundle:
	VITE_SERVICE_URL=$(SERVICE_URL) npx vite build

configure:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

compile: bundle configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: host
	./scripts/run-demo $(BUILD_DIR)/src/norvane

# The desktop tests start the stand-in on the port the built front end calls (SERVICE_URL's), so
# that runs of two clones built for two ports never meet.
NORVANE_TEST_SERVICE_PORT ?= $(firstword $(subst /, ,$(word 3,$(subst :, ,$(SERVICE_URL)))))
test: host
	$(if $(NORVANE_TEST_SERVICE_PORT),NORVANE_TEST_SERVICE_PORT=$(NORVANE_TEST_SERVICE_PORT) )./scripts/run-tests $(BUILD_DIR)

# The host and its tests built with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# directory of their own; the host tests and the desktop tests run under them and must be clean
# (the desktop tests' stand-in on SERVICE_URL's port, as in `make test`).
SANITIZE_DIR ?= build-sanitize
sanitize: web
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVANE_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_DIR) -j$(JOBS)
	$(if $(NORVANE_TEST_SERVICE_PORT),NORVANE_TEST_SERVICE_PORT=$(NORVANE_TEST_SERVICE_PORT) )./scripts/run-sanitized $(SANITIZE_DIR)

bench: host
	./bench/host-bench $(BUILD_DIR)
	./bench/credential-sessions $(BUILD_DIR)
	./bench/counter-benches $(BUILD_DIR) $(SERVICE_URL)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) dist
