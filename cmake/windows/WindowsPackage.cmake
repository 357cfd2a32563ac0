# What the Windows program ships with, laid out as it installs: zerathon.exe, the
# "fonts" folder its fontconfig configuration names (the game's three faces and the
# faces for the letters of other scripts), the licences of everything shipped and a
# README.txt; packed by CPack as a zip and as an NSIS installer (make windows).

set(ZERATHON_WINDOWS_LICENSES ${ZERATHON_WINDOWS_DEPS}/share/licenses)
set(ZERATHON_WINDOWS_OUTPUT ${CMAKE_BINARY_DIR}/.. CACHE PATH "Where the zip and the installer go")

install(TARGETS zerathon RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/windows/README.txt DESTINATION .)

# The faces, as Debian's font packages (scripts/install-deps) install them, also copied
# beside the program in the build folder, where the tests run it.
set(ZERATHON_WINDOWS_FONT_PACKAGES fonts-aenigma fonts-dejavu-core fonts-wqy-microhei fonts-symbola fonts-freefont-ttf)
set(ZERATHON_WINDOWS_FONTS
    /usr/share/fonts/truetype/aenigma/yonder.ttf
    /usr/share/fonts/truetype/aenigma/saunder.ttf
    /usr/share/fonts/truetype/aenigma/whipsnap.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf
    /usr/share/fonts/truetype/freefont/FreeSans.ttf
    /usr/share/fonts/truetype/freefont/FreeSerif.ttf)
install(FILES ${ZERATHON_WINDOWS_FONTS} DESTINATION fonts)
add_custom_command(TARGET zerathon POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZERATHON_WINDOWS_FONTS} ${CMAKE_BINARY_DIR}/fonts)

# Licences: the game's own, those of the libraries built into the program (from their
# Debian sources), of the compiler's runtime and of the faces.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION licenses/zerathon)
install(DIRECTORY ${ZERATHON_WINDOWS_LICENSES}/ DESTINATION licenses)
foreach(package IN LISTS ZERATHON_WINDOWS_FONT_PACKAGES ITEMS mingw-w64-common gcc-mingw-w64-base libutfcpp-dev libstb-dev)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses/${package})
endforeach()

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME zerathon)
set(CPACK_PACKAGE_VENDOR "The Zerathon developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zerathon, a single-player space strategy game")
set(CPACK_PACKAGE_DIRECTORY ${ZERATHON_WINDOWS_OUTPUT})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zerathon)
set(CPACK_PACKAGE_EXECUTABLES zerathon Zerathon)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/packaging/copyright)
# The zip and the installer take their own names (cpack-windows-names.cmake).
configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/cpack-windows-names.cmake.in
               ${CMAKE_BINARY_DIR}/cpack-windows-names.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-windows-names.cmake)
# The installer: into Program Files, a Start-menu entry, an uninstaller, the icon.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Zerathon)
set(CPACK_NSIS_DISPLAY_NAME Zerathon)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${ZERATHON_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ZERATHON_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME zerathon.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit program (and one Wine runs without its 32-bit part).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
include(CPack)
