# The two set-up commands: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install what is missing first.
BUILD ?= build
# The game alone, as installed and packaged: no tests, no tools, warnings not errors.
RELEASE_BUILD ?= build-release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Ninja starts its work sooner than make and keeps every core busy across targets.
GENERATOR ?= Ninja
# A build folder made with another generator is configured afresh: its cache goes,
# nothing else of it.
SAME_GENERATOR = grep -qs '^CMAKE_GENERATOR:INTERNAL=$(GENERATOR)$$' $(1)/CMakeCache.txt || \
  rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles
CONFIGURE = $(call SAME_GENERATOR,$(1)) && cmake -S . -B $(1) -G "$(GENERATOR)"

.PHONY: run game build configure release test test-headless test-e2e test-windows \
  bench art contact-sheet gallery golden deps build-deps clean install uninstall package windows

# Everything building, testing and benchmarking need; build-deps only what building,
# installing and packaging the game need.
deps:
	@scripts/install-deps build test
build-deps:
	@scripts/install-deps build

# Debian's compiler and linker flags for its packages, with every hardening feature:
# stack protector, _FORTIFY_SOURCE (a preprocessor flag), RELRO, bind now and PIE.
export DEB_BUILD_MAINT_OPTIONS = hardening=+all
DEBIAN_FLAGS = -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_ASM_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"

# The development build: the game, its tests and tools, warnings as errors.
configure: deps
	@$(call CONFIGURE,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERATHON_WERROR=ON $(DEBIAN_FLAGS) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zerathon

run: game
	./$(BUILD)/zerathon

release: build-deps
	@$(call CONFIGURE,$(RELEASE_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERATHON_BUILD_TESTS=OFF -DZERATHON_WERROR=OFF \
	  $(DEBIAN_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)

# Installs the game, stripped, under PREFIX: the binary in PREFIX/games for /usr and
# /usr/local and in PREFIX/bin for any other prefix (~/.local), the rest in PREFIX/share.
# DESTDIR is honoured for staging. `make uninstall` with the same PREFIX removes it all.
PREFIX ?= /usr/local
install: release
	cmake --install $(RELEASE_BUILD) --strip --prefix "$$(realpath -m $(PREFIX))"

uninstall:
	cmake -DBUILD_DIR=$(RELEASE_BUILD) -DPREFIX="$$(realpath -m $(PREFIX))" -P cmake/uninstall.cmake

# The Debian package, zerathon_<version>_<arch>.deb in the release build folder.
package: release
	cd $(RELEASE_BUILD) && cpack -G DEB

# Everything: the development build with its tests (the headless ones with
# AddressSanitizer and UndefinedBehaviorSanitizer watching, the end-to-end ones in Xvfb,
# each on a display of its own), and the Windows program with its tests under Wine. The
# Windows build runs beside the Linux one at a lower priority, so that the Linux build
# is done first and its tests run while the Windows program compiles in the spare time
# (the end-to-end tests, which click and wait in real time, come before the compiler
# whenever they need the processor); the tests under Wine follow the Windows build.
test: deps
	@$(MAKE) --no-print-directory -j 3 --output-sync=target WINDOWS_PRIORITY="nice -n 10" \
	  test-headless test-e2e test-windows

test-headless: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

test-e2e: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L e2e

test-windows: windows build
	scripts/windows/test

# The game for 64-bit Windows, cross-built with MinGW-w64: the libraries from Debian's
# sources (built once into the user's cache, which build/windows/deps names), then
# build/windows/zerathon-<version>-windows-x64.zip and zerathon-<version>-setup.exe.
# Its tests under Wine run in make test.
WINDOWS_PRIORITY ?=
windows: deps
	@$(WINDOWS_PRIORITY) scripts/windows/build $(BUILD)

# Timings against their targets; exits non-zero when one is missed.
bench: deps
	@$(call CONFIGURE,build-bench) -DCMAKE_BUILD_TYPE=Release -DZERATHON_BUILD_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target zerathon_probe minimal_sdl core_bench entry_bench
	bench/run-bench build-bench

art: configure
	@cmake --build $(BUILD) -j $(JOBS) --target artgen
	./$(BUILD)/tools/artgen/artgen assets

# Every screen drawn to a PNG under build/gallery, for reviewing layouts and texts.
gallery: configure
	@cmake --build $(BUILD) -j $(JOBS) --target screen_gallery
	./$(BUILD)/screen_gallery $(BUILD)/gallery

# Writes the kept dump of every screen layout anew, for when a layout is meant to
# change; review the difference with git diff before committing it.
golden: configure
	@cmake --build $(BUILD) -j $(JOBS) --target screen_dump
	./$(BUILD)/screen_dump tests/golden/screens.txt

contact-sheet: art
	tools/artgen/contact_sheet.sh docs/contact_sheet.png

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) build-bench
