# Everyday entry points. Each target installs what is missing first.
PRESET ?= debug
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: deps test-deps build test run bench assets format clean

deps:
	scripts/install-deps

# The tests include rebuilding every asset and comparing it byte for byte with what is committed,
# so they need the asset pipeline's packages too.
test-deps:
	scripts/install-deps --assets

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

test: test-deps build
	ctest --preset $(PRESET) -j $(JOBS)

run:
	$(MAKE) build PRESET=release
	build/release/runtime/desktop/corvalisse $(ARGS)

bench:
	$(MAKE) build PRESET=release
	cmake --build build/release --target benchmarks -j $(JOBS)
	bench/run-all build/release/bench

assets:
	scripts/install-deps --assets
	tools/assets/build-all

format:
	find src runtime tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
