# AddressSanitizer and UndefinedBehaviorSanitizer for every object of ours, when GLASS_SANITIZE
# is on: the engine links this target publicly, so every library, program, test and benchmark
# over it is built with them. A finding ends the program, so that no test passes over it.
# Off, the target carries nothing.
add_library(glass_sanitizers INTERFACE)
if(GLASS_SANITIZE)
  target_compile_options(glass_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(glass_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
