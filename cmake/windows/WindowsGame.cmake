# The game built for Windows (with cmake/windows/mingw-w64-x86_64.cmake): the same core
# and presentation, linked statically with the libraries scripts/windows/build-libraries
# made from Debian's sources; its headless, presentation and end-to-end tests run under
# Wine; the zip and the NSIS installer come from CPack. Included by the top level, which stops
# after it.

# Everything links statically, the C and C++ runtimes too: the program is one file
# beside its faces. SDL2's libraries come with CMake packages, fontconfig with pkg-config.
# (HarfBuzz's package names the threads library without looking for it.)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image decodes JPEG with the stb decoder it carries, yet its package asks for
# libjpeg whenever JPEG is on: an empty stand-in answers for it.
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
pkg_check_modules(FONTCONFIG REQUIRED fontconfig)
# Scripts from HarfBuzz's Unicode data and the order of right-to-left text from FriBidi,
# whose headers must be told the library is linked statically.
pkg_check_modules(SHAPING REQUIRED harfbuzz fribidi)
add_library(zerathon_windows_libraries INTERFACE)
target_include_directories(zerathon_windows_libraries SYSTEM INTERFACE ${FONTCONFIG_STATIC_INCLUDE_DIRS}
                           ${SHAPING_STATIC_INCLUDE_DIRS})
target_compile_definitions(zerathon_windows_libraries INTERFACE FRIBIDI_LIB_STATIC)
target_link_libraries(zerathon_windows_libraries INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
                      SDL2::SDL2-static ${SHAPING_STATIC_LDFLAGS} ${FONTCONFIG_STATIC_LDFLAGS})
add_link_options(-static)

file(GLOB ZERATHON_PRESENTATION_SOURCES CONFIGURE_DEPENDS app/sdl/*.cpp)
zerathon_platform_sources(ZERATHON_PRESENTATION_SOURCES)
add_library(zerathon_presentation STATIC ${ZERATHON_PRESENTATION_SOURCES})
target_link_libraries(zerathon_presentation PUBLIC zerathon_core zerathon_app zerathon_windows_libraries shell32 ole32)
target_compile_options(zerathon_presentation PRIVATE ${ZERATHON_WARNINGS})
target_link_libraries(zerathon_app PUBLIC shell32 ole32)

# The program, with its icon and version in the file's resources.
set(ZERATHON_ICON ${CMAKE_SOURCE_DIR}/assets/zerathon.ico)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/zerathon.rc.in ${CMAKE_BINARY_DIR}/generated/zerathon.rc @ONLY)
add_executable(zerathon WIN32 app/main.cpp ${CMAKE_BINARY_DIR}/generated/zerathon.rc)
# SDL's WinMain starts the program with its arguments in UTF-8.
target_link_libraries(zerathon PRIVATE SDL2::SDL2main zerathon_presentation zerathon_app)
target_compile_options(zerathon PRIVATE ${ZERATHON_WARNINGS})
set_target_properties(zerathon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# --- Tests under Wine ------------------------------------------------------------
# A Wine prefix of the build's own, made once; Wine shows no dialog and says nothing.
set(ZERATHON_WINE ${CMAKE_CROSSCOMPILING_EMULATOR})
set(ZERATHON_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(ZERATHON_WINE_ENV "WINEPREFIX=${ZERATHON_WINE_PREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;WINE=${ZERATHON_WINE}")
add_test(NAME windows.wine_prefix COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows/wine-prefix)
set_tests_properties(windows.wine_prefix PROPERTIES
  FIXTURES_SETUP wine LABELS windows TIMEOUT 300 ENVIRONMENT "${ZERATHON_WINE_ENV}")

if(ZERATHON_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The headless tests, but those that drive POSIX itself (processes, resource limits,
  # file modes, a full device); the Windows ways of the same things have tests of their own.
  file(GLOB ZERATHON_TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp tests/support/*.cpp tests/windows/*_test.cpp)
  foreach(posix_test save_file settings_file random_play atomic_file command_line_answer)
    list(REMOVE_ITEM ZERATHON_TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/unit/${posix_test}_test.cpp)
  endforeach()
  add_executable(zerathon_tests ${ZERATHON_TEST_SOURCES})
  target_link_libraries(zerathon_tests PRIVATE zerathon_core zerathon_app GTest::gtest GTest::gtest_main)
  target_compile_options(zerathon_tests PRIVATE ${ZERATHON_WARNINGS})
  zerathon_quick_test(zerathon_tests <gtest/gtest.h> ${CMAKE_SOURCE_DIR}/tests/support/test_game.h)
  # Wine sees the Linux file system as drive Z.
  target_compile_definitions(zerathon_tests PRIVATE ZERATHON_SOURCE_DIR="Z:${CMAKE_SOURCE_DIR}")
  # One Wine process for them all: Wine takes a while to start.
  add_test(NAME windows.unit_tests COMMAND ${ZERATHON_WINE} $<TARGET_FILE:zerathon_tests> --gtest_brief=1)
  # The headless and presentation programs touch no file or setting of the prefix's
  # user, so they run beside the rest; the end-to-end tests, whose games both keep
  # settings.ini there, take turns.
  set_tests_properties(windows.unit_tests PROPERTIES
    FIXTURES_REQUIRED wine LABELS "windows;headless" TIMEOUT 600 ENVIRONMENT "${ZERATHON_WINE_ENV}")

  # The drawing with the real faces, found through the Windows font configuration (the
  # faces beside the program): every name in every script still draws. Not those that
  # set POSIX environment variables or open POSIX files.
  file(GLOB ZERATHON_PRESENTATION_TESTS CONFIGURE_DEPENDS tests/presentation/*.cpp)
  list(REMOVE_ITEM ZERATHON_PRESENTATION_TESTS ${CMAKE_SOURCE_DIR}/tests/presentation/no_font_test.cpp
       ${CMAKE_SOURCE_DIR}/tests/presentation/test_events_test.cpp)
  add_executable(presentation_tests ${ZERATHON_PRESENTATION_TESTS})
  target_link_libraries(presentation_tests PRIVATE zerathon_presentation GTest::gtest GTest::gtest_main)
  target_compile_options(presentation_tests PRIVATE ${ZERATHON_WARNINGS})
  zerathon_quick_test(presentation_tests <gtest/gtest.h>)
  set_target_properties(presentation_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(presentation_tests zerathon)  # the faces beside it
  add_test(NAME windows.presentation_tests COMMAND ${ZERATHON_WINE} $<TARGET_FILE:presentation_tests> --gtest_brief=1)
  set_tests_properties(windows.presentation_tests PROPERTIES
    FIXTURES_REQUIRED wine LABELS "windows;presentation" TIMEOUT 600 ENVIRONMENT "${ZERATHON_WINE_ENV}")
endif()

include(${CMAKE_SOURCE_DIR}/cmake/windows/WindowsPackage.cmake)

# The end-to-end tests under Wine, in Xvfb, driven as the Linux ones are: the Windows
# program plays a new campaign and saves it, and the save must hold the bytes the Linux
# game writes for the same play; the installer that make windows made, run silently,
# installs a program that shows the title screen. ZERATHON_LINUX_BUILD holds the Linux
# game, its layout listing and the X test tools.
set(ZERATHON_LINUX_BUILD "" CACHE PATH "The Linux build of the game, for the end-to-end tests under Wine")
function(zerathon_wine_e2e name)
  set(linux ${ZERATHON_LINUX_BUILD})
  add_test(NAME windows.${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/${name}.sh)
  set_tests_properties(windows.${name} PROPERTIES
    FIXTURES_REQUIRED wine LABELS "windows;e2e-windows" TIMEOUT 400 RESOURCE_LOCK wine
    ENVIRONMENT "${ZERATHON_WINE_ENV};${ARGN};ZERATHON_BIN=${linux}/zerathon;SCREEN_DUMP=${linux}/screen_dump;X11_CLOSE_WINDOW=${linux}/x11_close_window;X11_PIXELS=${linux}/x11_pixels;X11_KEYMAP=${linux}/x11_keymap;E2E_LIB=${CMAKE_SOURCE_DIR}/tests/e2e/harness.sh;E2E_OUT=${CMAKE_BINARY_DIR}/e2e")
endfunction()
if(ZERATHON_LINUX_BUILD)
  zerathon_wine_e2e(wine_save_e2e WINDOWS_BIN=$<TARGET_FILE:zerathon>)
  zerathon_wine_e2e(wine_installer_e2e INSTALLER=${ZERATHON_WINDOWS_OUTPUT}/zerathon-${PROJECT_VERSION}-setup.exe)
endif()
