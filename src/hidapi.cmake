# The hidapi backend: real keyboards through hidapi (the hidraw backend on Linux, the native one
# on Windows). Kept apart from the core, which includes no hidapi header. How interfaces are
# listed and named differs per platform (HidapiInterfaces*.cpp); the handles are shared.
set(hidapi_dir "${CMAKE_CURRENT_SOURCE_DIR}/hidapi")
if(WIN32)
  if(TARGET hidapi::winapi)
    add_library(tarnholt_hidapi STATIC "${hidapi_dir}/HidapiBackend.cpp" "${hidapi_dir}/HidapiInterfacesWin32.cpp")
    target_link_libraries(tarnholt_hidapi PUBLIC tarnholt_core PRIVATE hidapi::winapi)
  else()
    message(WARNING "hidapi's sources not given (TARNHOLT_HIDAPI_SOURCE_DIR): tarnholt-cli will only reach the emulator")
  endif()
  return()
endif()

find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(HIDAPI IMPORTED_TARGET hidapi-hidraw)
endif()
if(HIDAPI_FOUND)
  add_library(tarnholt_hidapi STATIC "${hidapi_dir}/HidapiBackend.cpp" "${hidapi_dir}/HidapiInterfacesLinux.cpp")
  target_link_libraries(tarnholt_hidapi PUBLIC tarnholt_core PRIVATE PkgConfig::HIDAPI)
else()
  message(WARNING "hidapi-hidraw not found: tarnholt-cli and the window will only reach the emulator")
endif()
