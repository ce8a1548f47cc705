# Warnings aimed at what bites numerical code: every narrowing (to float, to a smaller integer)
# must be written out, a name may not hide another, and a switch over one of our enumerations
# must name every value (so none has a default: that would hide a new value). Clang's
# -Wconversion also asks for every int used as an index to be cast to size_t; GCC's does not, and
# both compilers are held to the same set.
add_library(glass_warnings INTERFACE)
target_compile_options(glass_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror=switch
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
