# VER.bin beside the executables (the window's in src/, the command-line tool's in tools/cli/):
# the firmware version this build expects. It is the version the keyboard emulator reports by
# default, read from its header so the number is written once, and a demo against a fresh
# emulator finds the firmware up to date. Bytes 5 and 7 hold the ASCII digits of major and minor.
set(tarnholt_firmware_header "${CMAKE_CURRENT_SOURCE_DIR}/device/emulator/EmulatorFirmware.h")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tarnholt_firmware_header}")
file(STRINGS "${tarnholt_firmware_header}" tarnholt_firmware_line REGEX "kEmulatorDefaultFirmware *\\{")
if(NOT tarnholt_firmware_line MATCHES "kEmulatorDefaultFirmware *\\{ *([0-9]+) *, *([0-9]+) *\\}")
  message(FATAL_ERROR "cannot read kEmulatorDefaultFirmware from ${tarnholt_firmware_header}")
endif()
set(tarnholt_firmware_major "${CMAKE_MATCH_1}")
set(tarnholt_firmware_minor "${CMAKE_MATCH_2}")
if(tarnholt_firmware_major GREATER 9 OR tarnholt_firmware_minor GREATER 9)
  message(FATAL_ERROR "VER.bin holds one digit per version part, not ${tarnholt_firmware_major}.${tarnholt_firmware_minor}")
endif()
foreach(tarnholt_executable_dir "${CMAKE_BINARY_DIR}/src" "${CMAKE_BINARY_DIR}/tools/cli")
  file(MAKE_DIRECTORY "${tarnholt_executable_dir}")
  file(WRITE "${tarnholt_executable_dir}/VER.bin" "Ver: ${tarnholt_firmware_major}.${tarnholt_firmware_minor}.0\r\n")
endforeach()
