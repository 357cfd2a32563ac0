# The few sources that differ between systems. A file named *_windows.cpp is built for
# Windows only, in place of the POSIX or X11 file listed below that does the same there;
# the rest of the code is the same everywhere.
set(ZERATHON_POSIX_ONLY_SOURCES
    framework/atomic_file.cpp           # framework/atomic_file_windows.cpp
    app/save_path.cpp                   # app/save_path_windows.cpp
    app/default_settings_path.cpp       # app/default_settings_path_windows.cpp
    app/sdl/append_file.cpp             # app/sdl/append_file_windows.cpp
    app/sdl/font_config.cpp             # app/sdl/font_config_windows.cpp
    app/sdl/x11_window_manager.cpp      # app/sdl/x11_window_manager_windows.cpp
    app/sdl/x11_shm_target.cpp          # app/sdl/x11_shm_target_windows.cpp
)

# The section the pictures built into the program go to, in the object format of the
# system: ELF marks its stack as not executable, PE has no such note.
if(WIN32)
  set(ZERATHON_ASM_RODATA ".rdata,\"dr\"")
  set(ZERATHON_ASM_TRAILER "")
else()
  set(ZERATHON_ASM_RODATA ".rodata")
  set(ZERATHON_ASM_TRAILER "    .section .note.GNU-stack,\"\",@progbits\n")
endif()

# Keeps in the list named `list_var` only the sources of the system being built for.
function(zerathon_platform_sources list_var)
  set(kept "")
  foreach(file IN LISTS ${list_var})
    get_filename_component(absolute ${file} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${absolute})
    if(WIN32)
      if(relative IN_LIST ZERATHON_POSIX_ONLY_SOURCES)
        continue()
      endif()
    elseif(relative MATCHES "_windows\\.cpp$")
      continue()
    endif()
    list(APPEND kept ${file})
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()
