# Everyday entry points. Each target installs what is missing first.
PRESET ?= debug
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: deps build test run bench assets gallery format clean

deps:
	scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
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

# A picture of every screen in both languages: build/gallery/{ja,zh-HK}/*.png and build/gallery/index.html.
gallery: build
	python3 tools/gallery/gallery.py $(BUILD)/runtime/desktop/corvalisse build/gallery --jobs $(JOBS)

format:
	find src runtime tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
