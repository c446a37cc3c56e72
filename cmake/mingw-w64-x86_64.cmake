# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads variant, which
# std::thread needs). Programs it builds run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNHOLT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNHOLT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNHOLT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNHOLT_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARNHOLT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables: no MinGW runtime DLLs to ship or to find under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(TARNHOLT_WINE NAMES wine wine64)
if(TARNHOLT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNHOLT_WINE})
endif()
