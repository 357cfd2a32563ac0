# Shortening the build of the tests: they are compiled unoptimised, since they spend
# their time in the core, which stays optimised; and each target parses its heavy
# headers once, in a precompiled header, rather than once per file.

# ccache caches files built with a precompiled header only when told that the
# header's macros and time stamps may be trusted.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# A test program: compiled at -O0 (without _FORTIFY_SOURCE, which needs optimising)
# with the given headers precompiled.
function(zerathon_quick_test target)
  target_compile_options(${target} PRIVATE -O0 -U_FORTIFY_SOURCE)
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
