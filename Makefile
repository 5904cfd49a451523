# Two entry points: `make run` (the application against the local stand-in service with demo
# data) and `make test` (every test). Both install what they need first.

MAKEFLAGS += --no-print-directory

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# The address the front end is built to talk to; a release build passes the real service's.
SERVICE_URL ?= http://127.0.0.1:4100

.PHONY: all deps web host run test lint test-web test-service test-host test-windows \
        test-browser test-desktop bench clean

all: host

deps:
	@./scripts/install-deps

web: deps
	VITE_SERVICE_URL=$(SERVICE_URL) npm run --silent build

host: web
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: host
	./scripts/run-demo $(BUILD_DIR)/src/norvane

test: host
	./scripts/run-tests $(BUILD_DIR)

bench: host
	./bench/host-bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) dist
