# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads
# variant, which C++ threads and the libraries' own threads need). The libraries the
# game links are found only under ZERATHON_WINDOWS_DEPS (the cache that
# scripts/windows/build-libraries fills) and the compiler's own folder, never on the
# Linux system.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZERATHON_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZERATHON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZERATHON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZERATHON_MINGW_TRIPLE}-windres)

if(NOT ZERATHON_WINDOWS_DEPS AND DEFINED ENV{ZERATHON_WINDOWS_DEPS})
  set(ZERATHON_WINDOWS_DEPS $ENV{ZERATHON_WINDOWS_DEPS})
endif()
# try_compile projects read this file again and need the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZERATHON_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${ZERATHON_MINGW_TRIPLE} ${ZERATHON_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(ZERATHON_WINDOWS_DEPS)
  list(APPEND CMAKE_PREFIX_PATH ${ZERATHON_WINDOWS_DEPS})
  # pkg-config sees the Windows libraries' .pc files only.
  set(ENV{PKG_CONFIG_LIBDIR} ${ZERATHON_WINDOWS_DEPS}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# Wine runs what the tests build.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64 CACHE FILEPATH "")
