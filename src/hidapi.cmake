# The hidapi backend: real keyboards through the hidraw backend. Kept apart from the core, which
# includes no hidapi header.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(HIDAPI IMPORTED_TARGET hidapi-hidraw)
endif()
if(HIDAPI_FOUND)
  add_library(tarnholt_hidapi STATIC "${CMAKE_CURRENT_SOURCE_DIR}/hidapi/HidapiBackend.cpp")
  target_link_libraries(tarnholt_hidapi PUBLIC tarnholt_core PRIVATE PkgConfig::HIDAPI)
else()
  message(WARNING "hidapi-hidraw not found: tarnholt-cli and the window will only reach the emulator")
endif()
