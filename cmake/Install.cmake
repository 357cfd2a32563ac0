# Installing the game and packaging it for Debian: the binary under games/ for the
# system's prefixes (/usr, /usr/local) as Debian lays out games, under bin/ for any
# other (~/.local), so that it is on the user's PATH; its desktop entry, icons,
# metainfo, manual page and Debian documents under share/. The binary reads nothing
# from where it is installed (the art is built in), so any prefix works. Each install
# keeps the list of files it wrote, for uninstall.cmake. The tests of these rules are
# in tests/packaging.
include(GNUInstallDirs)

set(ZERATHON_APP_ID io.github.zerathon.Zerathon)
# The date this version was released, for the metainfo, the manual page and, in the
# form Debian's changelog wants, the changelog.
set(ZERATHON_RELEASE_DATE 2026-12-13)
execute_process(COMMAND date -u -R -d ${ZERATHON_RELEASE_DATE}
                OUTPUT_VARIABLE ZERATHON_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The release date as SOURCE_DATE_EPOCH: the time stamp of every file in the package.
execute_process(COMMAND date -u +%s -d ${ZERATHON_RELEASE_DATE}
                OUTPUT_VARIABLE ZERATHON_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ZERATHON_INSTALL_BINDIR "" CACHE PATH
    "Folder of the game binary, under the prefix (empty: games for /usr and /usr/local, bin for any other)")
set(ZERATHON_PACKAGE_MAINTAINER "Zerathon developers <zerathon@example.org>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")

set(ZERATHON_PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(ZERATHON_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ZERATHON_DESKTOP_FILE ${ZERATHON_APP_ID}.desktop)
set(ZERATHON_METAINFO_FILE ${ZERATHON_APP_ID}.metainfo.xml)
set(ZERATHON_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zerathon)

# The prefix is known only when installing (cmake --install --prefix), so the binary's
# folder is chosen then.
install(CODE "
  set(ZERATHON_GAMEDIR \"${ZERATHON_INSTALL_BINDIR}\")
  if(NOT ZERATHON_GAMEDIR)
    if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/*$\")
      set(ZERATHON_GAMEDIR games)
    else()
      set(ZERATHON_GAMEDIR bin)
    endif()
  endif()
")
install(TARGETS zerathon RUNTIME DESTINATION \${ZERATHON_GAMEDIR})

# The desktop entry names the binary by its installed path, so the menu starts the game
# from any prefix, even one outside PATH.
# Each destination gets its own copy, so installs into two places at once do not mix.
install(CODE "
  set(ZERATHON_EXEC \"\${CMAKE_INSTALL_PREFIX}/\${ZERATHON_GAMEDIR}/zerathon\")
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(entry \"${ZERATHON_PACKAGING_OUT}/installed/\${destination}/${ZERATHON_DESKTOP_FILE}\")
  configure_file(\"${ZERATHON_PACKAGING_SOURCE}/${ZERATHON_DESKTOP_FILE}.in\" \"\${entry}\" @ONLY)
  file(INSTALL \"\${entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  file(REMOVE_RECURSE \"${ZERATHON_PACKAGING_OUT}/installed/\${destination}\")
")

# Icons in the hicolor theme: the icon file's sizes and the larger ones, as the art
# generator paints them.
foreach(size 16 32 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/zerathon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZERATHON_APP_ID}.png)
endforeach()

configure_file(${ZERATHON_PACKAGING_SOURCE}/${ZERATHON_METAINFO_FILE}.in
               ${ZERATHON_PACKAGING_OUT}/${ZERATHON_METAINFO_FILE} @ONLY)
install(FILES ${ZERATHON_PACKAGING_OUT}/${ZERATHON_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the Debian changelog, compressed as Debian expects them, without
# a time stamp so that every build gives the same bytes.
configure_file(${ZERATHON_PACKAGING_SOURCE}/zerathon.6 ${ZERATHON_PACKAGING_OUT}/zerathon.6 @ONLY)
configure_file(${ZERATHON_PACKAGING_SOURCE}/changelog ${ZERATHON_PACKAGING_OUT}/changelog @ONLY)
foreach(document zerathon.6 changelog)
  add_custom_command(OUTPUT ${ZERATHON_PACKAGING_OUT}/${document}.gz
                     COMMAND gzip -9nf -k ${ZERATHON_PACKAGING_OUT}/${document}
                     DEPENDS ${ZERATHON_PACKAGING_OUT}/${document})
  list(APPEND ZERATHON_COMPRESSED_DOCUMENTS ${ZERATHON_PACKAGING_OUT}/${document}.gz)
endforeach()
add_custom_target(zerathon_documents ALL DEPENDS ${ZERATHON_COMPRESSED_DOCUMENTS})
install(FILES ${ZERATHON_PACKAGING_OUT}/zerathon.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZERATHON_PACKAGING_OUT}/changelog.gz ${ZERATHON_PACKAGING_SOURCE}/copyright DESTINATION ${ZERATHON_DOC_DIR})

# The files this install wrote, kept per destination for uninstall.cmake; the last rule.
install(CODE "
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  list(JOIN CMAKE_INSTALL_MANIFEST_FILES \"\\n\" files)
  file(WRITE \"${CMAKE_BINARY_DIR}/install-manifests/\${destination}.txt\" \"\${files}\\n\")
")

# --- The Debian package (make package) -----------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerathon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZERATHON_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player space strategy game")
# Lines kept below 80 characters for Debian's package tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "You are an admiral of the United Accord of Planets: enter your name and"
       "starting credits, buy a starship at the Tharsis Shipyards, and command it"
       "across a five-by-five sector map. Move it by sector code, read your"
       "officers' reports, scan and raid sectors for research points and credits,"
       "refit weapons and shields, call home stations and face the ion storm in"
       "sector C4.")
# Installed with DESTDIR, so the install rules see the final prefix (/usr) and the
# desktop entry names /usr/games/zerathon rather than the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The same bytes from every build of a version: every file's time the release date,
# and the files in a fixed order (cpack_reproducible.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${ZERATHON_PACKAGING_OUT}/cpack_reproducible.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${ZERATHON_RELEASE_EPOCH})\n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZERATHON_PACKAGE_MAINTAINER})
# The libraries come from the binary; the faces behind the screens' font names are read
# through fontconfig at run time, which no tool can see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-aenigma")
# Faces for the letters of names in other scripts, which the game's own faces lack.
# On a Wayland desktop without server-side decorations (Weston, GNOME's compositor) the
# window's frame is drawn by a libdecor plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-core, fonts-wqy-microhei, fonts-symbola, fonts-freefont-ttf, libdecor-0-plugin-1-cairo")
include(CPack)

# --- Tests of the installed files and the package ------------------------------
if(NOT ZERATHON_BUILD_TESTS)
  return()
endif()
set(ZERATHON_PACKAGING_TEST_ENV
    "BUILD_DIR=${CMAKE_BINARY_DIR};APP_ID=${ZERATHON_APP_ID};VERSION=${PROJECT_VERSION}")
foreach(test desktop_files debian_package home_install)
  add_test(NAME packaging.${test} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/${test}_test.sh)
  set_tests_properties(packaging.${test} PROPERTIES
    LABELS packaging TIMEOUT 300 ENVIRONMENT "${ZERATHON_PACKAGING_TEST_ENV}")
endforeach()
# The installed game in Xvfb runs with the other end-to-end tests.
if(TEST e2e.installed_game_e2e)
  set_property(TEST e2e.installed_game_e2e APPEND PROPERTY ENVIRONMENT "${ZERATHON_PACKAGING_TEST_ENV}")
endif()
