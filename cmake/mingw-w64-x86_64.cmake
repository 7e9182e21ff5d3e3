# Cross-compiles Glyphane for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads
# flavour, whose C++ library has std::thread and std::mutex):
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DGLYPHANE_BACKEND=win32
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GLYPHANE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GLYPHANE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GLYPHANE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GLYPHANE_MINGW_PREFIX}-windres)

# Only the cross environment's headers and libraries; programs are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${GLYPHANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime (libgcc, libstdc++, winpthread) is linked into the program, so that
# glyphane.exe needs no DLL beyond the system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# A release carries no symbols (the static runtime's would double its size).
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Programs built here run under Wine on the build machine (the tests).
# Debian keeps wine64 in /usr/lib/wine, out of the PATH.
find_program(GLYPHANE_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(GLYPHANE_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GLYPHANE_WINE})
endif()
