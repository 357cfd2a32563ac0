# The warning flags of all our own code, as errors; the game, the tools and the tests
# all take these. Included by the top level and by the art tools built on their own.
set(ZERATHON_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-missing-field-initializers -Werror)
# GCC 12 reports string concatenation inlined at -O3 as overlapping copies; a known
# false alarm in its own library headers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ZERATHON_WARNINGS -Wno-restrict)
endif()
