# QUORLE_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer over the whole build.
# Any undefined behaviour ends the program, so a test that meets one fails. The runtime
# options and the leak suppressions for system libraries (tests/sanitizers/lsan.supp) are
# built into every program (quorle_sanitize_programs), so that a test reports the same
# whether the preset, a plain `ctest --test-dir build-asan` or a hand runs it: without the
# suppressions a known leak of a system library ends every program with exit code 1.
option(QUORLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORLE_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "QUORLE_SANITIZE needs gcc or clang")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)

    set(suppressions ${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers/lsan.supp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions})
    file(READ ${suppressions} QUORLE_LSAN_SUPPRESSIONS)
    set(QUORLE_SANITIZER_DEFAULTS ${CMAKE_BINARY_DIR}/sanitizer_defaults.cpp)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers/sanitizer_defaults.cpp.in
                   ${QUORLE_SANITIZER_DEFAULTS} @ONLY)
endif()

# Adds the sanitizers' settings to every executable defined in dir and below; called once
# all targets exist.
function(quorle_sanitize_programs dir)
    if(NOT QUORLE_SANITIZE)
        return()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE ${QUORLE_SANITIZER_DEFAULTS})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        quorle_sanitize_programs(${subdir})
    endforeach()
endfunction()
