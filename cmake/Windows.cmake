# What a Windows build needs that Debian packages only for the build machine: GoogleTest and the
# JSON library are built or used from their sources, hidapi's Windows backend is compiled from
# hidapi's source package (scripts/windows-hidapi-source.sh unpacks it).

# GoogleTest from Debian's googletest sources, as the static libraries the core tests link.
set(TARNHOLT_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest's sources")
if(EXISTS "${TARNHOLT_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory("${TARNHOLT_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endif()

# The JSON library is headers only: its folder is put on the include path on its own, since the
# build machine's /usr/include must never be searched by the cross-compiler.
set(TARNHOLT_JSON_INCLUDE "/usr/include/nlohmann" CACHE PATH "nlohmann/json's header folder")
if(EXISTS "${TARNHOLT_JSON_INCLUDE}/json.hpp")
  set(json_root "${CMAKE_BINARY_DIR}/host-headers")
  file(MAKE_DIRECTORY "${json_root}")
  file(CREATE_LINK "${TARNHOLT_JSON_INCLUDE}" "${json_root}/nlohmann" SYMBOLIC)
  add_library(nlohmann_json INTERFACE)
  target_include_directories(nlohmann_json SYSTEM INTERFACE "${json_root}")
  add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
endif()

# hidapi's Windows backend, from the unpacked source package.
set(TARNHOLT_HIDAPI_SOURCE_DIR "" CACHE PATH "hidapi's unpacked sources (windows/hid.c)")
if(TARNHOLT_HIDAPI_SOURCE_DIR AND EXISTS "${TARNHOLT_HIDAPI_SOURCE_DIR}/windows/hid.c")
  enable_language(C)
  add_library(hidapi_winapi STATIC "${TARNHOLT_HIDAPI_SOURCE_DIR}/windows/hid.c")
  target_include_directories(hidapi_winapi PUBLIC "${TARNHOLT_HIDAPI_SOURCE_DIR}/hidapi"
                                                  "${TARNHOLT_HIDAPI_SOURCE_DIR}/windows")
  # hid.dll and cfgmgr32.dll are loaded at run time; nothing else to link.
  target_compile_options(hidapi_winapi PRIVATE -w)
  add_library(hidapi::winapi ALIAS hidapi_winapi)
endif()
