# Everyday entry points. Each target installs what is missing first.
PRESET ?= debug
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: deps test-deps build test run install package deb bench assets gallery monkey fuzz format clean web serve-web test-web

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
	build/release/src/main/corvalisse $(ARGS)

# make install PREFIX=/some/where (default /usr/local): the program, assets, menu entry, icons, manual.
PREFIX ?= /usr/local
install:
	$(MAKE) build PRESET=release
	cmake --install build/release --prefix "$(PREFIX)"

# The Debian packages (debian/) in build/deb/: corvalisse, corvalisse-data, corvalisse-stagekit.
# dpkg-buildpackage writes into the tree it builds and puts its results beside it, so it builds a
# copy of the sources (what git tracks or would track, no build folders) in build/deb/. lintian
# then fails the target on any error or warning. DEB_BUILD_OPTIONS=nocheck skips the tests.
paren_open := (
paren_close := )
DEB_VERSION := $(subst $(paren_open),,$(subst $(paren_close),,$(word 2,$(shell head -n 1 debian/changelog))))
DEB_TREE := build/deb/corvalisse-$(DEB_VERSION)
deb:
	scripts/install-deps --package
	rm -rf build/deb
	mkdir -p $(DEB_TREE)
	if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then \
	  git ls-files -z --cached --others --exclude-standard | tar -c --null -T - --ignore-failed-read; \
	else \
	  tar -c --exclude=./build --exclude=./.git --exclude=node_modules .; \
	fi | tar -x -C $(DEB_TREE)
	cd $(DEB_TREE) && DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" dpkg-buildpackage -us -uc -b
	lintian -I -E --pedantic --fail-on error,warning build/deb/corvalisse_$(DEB_VERSION)_*.changes

# `make package` is the Debian build above.
package: deb

bench:
	$(MAKE) build PRESET=release
	cmake --build build/release --target benchmarks -j $(JOBS)
	bench/run-all build/release/bench

assets:
	scripts/install-deps --assets
	tools/assets/build-all

# A picture of every screen in the three languages: build/gallery/{ja,zh-HK,en}/*.png and build/gallery/index.html.
gallery: build
	python3 tools/gallery/gallery.py $(BUILD)/src/main/corvalisse build/gallery --jobs $(JOBS)

# Random play from MONKEY_SEED under the address and undefined sanitizers: MONKEY_RUNS runs of
# MONKEY_SECONDS game seconds, the three languages, the save checked after each; a failure prints the
# line that replays it, and its script, data and pictures stay in build/monkey.
MONKEY_SEED ?= 1
MONKEY_RUNS ?= 60
MONKEY_SECONDS ?= 180
monkey:
	scripts/install-deps --assets
	$(MAKE) build PRESET=asan
	/usr/bin/python3 tools/monkey/monkey.py build/asan/src/main/corvalisse --seed $(MONKEY_SEED) \
	  --runs $(MONKEY_RUNS) --seconds $(MONKEY_SECONDS) --jobs $(JOBS) --keep build/monkey

# Every fuzz target for FUZZ_SECONDS each (clang, libFuzzer, address and undefined sanitizers).
FUZZ_SECONDS ?= 60
fuzz:
	scripts/install-deps --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run-fuzzers build/fuzz $(FUZZ_SECONDS)

# The game in a web page (build/web; the page to publish is build/web/site); the libraries are built
# once into ~/.cache/corvalisse/web-deps.
web:
	scripts/install-deps --web
	scripts/build-web

serve-web: web
	scripts/serve-web build/web/site

# The page in headless Chromium against the desktop's own screenshots, then the web measurements.
test-web: web
	cmake --preset release >/dev/null
	cmake --build --preset release --target corvalisse stagekit -j $(JOBS)
	tests/web/run build/web/site build/release

format:
	find src runtime tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
