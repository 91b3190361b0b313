# QUORLE_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer over the whole build.
# Any undefined behaviour ends the program, so a test that meets one fails. The runtime
# options and the leak suppressions for system libraries (tests/sanitizers/) come with
# the asan test preset (CMakePresets.json), which scripts/test-sanitizers.sh runs.
option(QUORLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORLE_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "QUORLE_SANITIZE needs gcc or clang")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
