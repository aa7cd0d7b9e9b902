# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread and friends).
# Libraries for the target (zlib from Debian; GoogleTest, libpng, CLI11's headers) are looked for under
# /usr/x86_64-w64-mingw32 and under VETRA_WINDOWS_DEPS, the prefix scripts/windows fills; nothing from the build
# machine's own /usr is taken.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VETRA_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${VETRA_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe with the C and C++ runtimes and the thread library inside: nothing to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Debian's zlib for mingw-w64 comes with an import library too, which would otherwise be found first.
set(ZLIB_USE_STATIC_LIBS ON)
# Test discovery and ctest run the programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# -O2 as the Linux build: at -O3 GCC 12 warns of overlapping and out-of-bounds copies inside libstdc++'s own
# code (GCC bugs 105329, 105651), which -Werror turns into failures.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
