# The headless tests run with AddressSanitizer and UndefinedBehaviorSanitizer watching,
# in the development build itself: they link a copy of the core built with the
# sanitizers, while the game links the optimised one. So each test runs once, checked,
# and nothing is built a third time in a folder of its own.
set(ZERATHON_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

# Compiled with the sanitizers; line tables (-g1) are all their reports read, for file
# and line. Assertions stay on, and _FORTIFY_SOURCE's checks give way to the
# sanitizers' own, which are exact.
function(zerathon_checked target)
  target_compile_options(${target} PRIVATE ${ZERATHON_SANITIZERS} -g1 -UNDEBUG -U_FORTIFY_SOURCE)
  target_link_options(${target} PRIVATE -fsanitize=address,undefined)
endfunction()

# The checked libraries are optimised a little (-O1, the sanitizers' usual level): the
# code they watch runs about twice as fast as unoptimised.
function(zerathon_checked_libraries)
  foreach(library IN LISTS ARGN)
    zerathon_checked(${library})
    target_compile_options(${library} PRIVATE -O1)
  endforeach()
endfunction()
