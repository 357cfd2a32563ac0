# The warning flags of all our own code; the game, the tools and the tests all take
# these. Included by the top level and by the art tools built on their own.
# Warnings are errors in the project's own builds (make test, CI) but not by default,
# so that a distribution building with a newer compiler is not stopped by a new warning.
option(ZERATHON_WERROR "Treat compiler warnings as errors" OFF)
set(ZERATHON_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-missing-field-initializers)
if(ZERATHON_WERROR)
  list(APPEND ZERATHON_WARNINGS -Werror)
endif()
# GCC 12 reports string concatenation inlined at -O3 as overlapping copies; a known
# false alarm in its own library headers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ZERATHON_WARNINGS -Wno-restrict)
endif()
