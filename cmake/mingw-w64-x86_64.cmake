# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads), run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# Tests and build-time tools run through wine (Debian keeps wine64 off PATH).
find_program(QUORLE_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT QUORLE_WINE64)
    find_program(QUORLE_WINE64 NAMES wine64 wine)
endif()
if(QUORLE_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORLE_WINE64})
endif()

# One self-contained program file: the C++ runtime and winpthread linked in, no DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Libraries and packages for the target only: the MinGW sysroot and whatever prefixes the
# build is pointed at (the Qt kit). Programs (moc, uic) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
