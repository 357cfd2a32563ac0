# The two set-up commands: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install what is missing first.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run build test test-asan bench art contact-sheet gallery golden deps clean install package windows

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zerathon

# Installs the game under PREFIX (the binary in PREFIX/games, the rest in PREFIX/share);
# DESTDIR is honoured for staging.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, zerathon_<version>_<arch>.deb in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

# Everything: headless tests and the end-to-end tests in Xvfb (each on a display of
# its own, so they run side by side), then the headless tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer.
test: build test-asan windows
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L e2e
	scripts/windows/test

# The game for 64-bit Windows, cross-built with MinGW-w64: the libraries from Debian's
# sources (built once into build/windows/deps), then build/windows/zerathon-<version>-
# windows-x64.zip and zerathon-<version>-setup.exe. Its tests under Wine run in make test.
windows: deps
	@scripts/windows/build $(BUILD)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZERATHON_SANITIZE=ON -DZERATHON_BUILD_GAME=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target zerathon_tests
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L headless

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZERATHON_BUILD_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target zerathon_probe minimal_sdl core_bench entry_bench
	bench/run-bench build-bench

art: deps
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target artgen
	./$(BUILD)/tools/artgen/artgen assets

# Every screen drawn to a PNG under build/gallery, for reviewing layouts and texts.
gallery: build
	./$(BUILD)/screen_gallery $(BUILD)/gallery

# Writes the kept dump of every screen layout anew, for when a layout is meant to
# change; review the difference with git diff before committing it.
golden: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target screen_dump
	./$(BUILD)/screen_dump tests/golden/screens.txt

contact-sheet: art
	tools/artgen/contact_sheet.sh docs/contact_sheet.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-bench
