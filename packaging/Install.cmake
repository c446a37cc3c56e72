# Installing the tool (cmake --install, and the Debian package built from it): both executables in
# bin/, the read-only program folder share/tarnholt (the skin's pictures in both languages, png/
# and png-en/, controls' bitmaps, VER.bin; the updater belongs there too), the desktop entry, its
# icon, the AppStream metainfo, the keyboard's device rule, both manual pages and the copyright
# file. Installed, the program writes only into the user's data folder.

set(tarnholt_linux "${CMAKE_CURRENT_LIST_DIR}/linux")
set(tarnholt_program_folder "${CMAKE_INSTALL_DATADIR}/tarnholt")
set(tarnholt_app_id "org.example.tarnholt")

install(TARGETS Tarnholt tarnholt-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The build names the window's executable as the Windows tool does; on a Linux system commands
# are lower case.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(RENAME \"\${bin}/Tarnholt\" \"\${bin}/tarnholt\")
  message(STATUS \"Renamed: \${bin}/Tarnholt to tarnholt\")")

# The keyboard hook library the window links: private to the tool, found through the window's run
# path.
if(TARGET Quillane)
  install(TARGETS Quillane LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/tarnholt")
  set_property(TARGET Tarnholt PROPERTY INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/tarnholt")
endif()

install(DIRECTORY "${CMAKE_BINARY_DIR}/src/png" "${CMAKE_BINARY_DIR}/src/png-en"
                  "${CMAKE_BINARY_DIR}/src/resources"
        DESTINATION "${tarnholt_program_folder}"
        PATTERN ".generated" EXCLUDE)
install(FILES "${CMAKE_BINARY_DIR}/src/VER.bin" DESTINATION "${tarnholt_program_folder}")

install(FILES "${tarnholt_linux}/${tarnholt_app_id}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${tarnholt_linux}/${tarnholt_app_id}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${CMAKE_BINARY_DIR}/src/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
# udev reads rules from lib/udev/rules.d under the prefix, whatever the library folder is called.
install(FILES "${tarnholt_linux}/70-tarnholt.rules" DESTINATION "lib/udev/rules.d")
install(FILES "${tarnholt_linux}/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tarnholt")

# The manual pages, compressed as Debian installs them (gzip -n: no name or time inside, so the
# package builds the same twice). tarnholt-cli's command list comes from the built tool's --help.
set(tarnholt_man "${CMAKE_BINARY_DIR}/man")
add_custom_command(OUTPUT "${tarnholt_man}/tarnholt.1"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${tarnholt_man}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${tarnholt_linux}/man/tarnholt.1" "${tarnholt_man}/tarnholt.1"
  DEPENDS "${tarnholt_linux}/man/tarnholt.1"
  VERBATIM)
add_custom_command(OUTPUT "${tarnholt_man}/tarnholt-cli.1"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${tarnholt_man}"
  COMMAND bash "${tarnholt_linux}/man/command-list.sh" $<TARGET_FILE:tarnholt-cli>
          "${tarnholt_linux}/man/tarnholt-cli.1.in" "${tarnholt_man}/tarnholt-cli.1"
  DEPENDS tarnholt-cli "${tarnholt_linux}/man/tarnholt-cli.1.in" "${tarnholt_linux}/man/command-list.sh"
  VERBATIM)
set(tarnholt_man_pages)
foreach(page tarnholt.1 tarnholt-cli.1)
  add_custom_command(OUTPUT "${tarnholt_man}/${page}.gz"
    COMMAND gzip -9n -f -k "${tarnholt_man}/${page}"
    DEPENDS "${tarnholt_man}/${page}"
    VERBATIM)
  list(APPEND tarnholt_man_pages "${tarnholt_man}/${page}.gz")
endforeach()
add_custom_target(tarnholt_man_pages ALL DEPENDS ${tarnholt_man_pages})
install(FILES ${tarnholt_man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tarnholt")
set(CPACK_PACKAGE_VENDOR "Tarnholt")
set(CPACK_PACKAGE_CONTACT "Tarnholt <support@tarnholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool of the Tarnholt gaming keyboard")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Key functions, macros, lighting, game mode, key response, report rate and profiles of the "
    "Tarnholt backlit mechanical USB keyboard (04D9:A12B), with a window and a command-line tool. "
    "Its udev rule gives the person at the seat access to the keyboard's hidraw nodes.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarnholt.example/")
# The libraries it links (Qt 6 widgets, hidapi, libudev) come from dpkg-shlibdeps; the rest is
# loaded at run time: Qt's platform plugins and Chinese translation, the fonts the skin's captions
# name, xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-zenhei, fonts-liberation2, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev")
# udev takes the device rule at once after install and drops it after removal.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${tarnholt_linux}/deb/postinst" "${tarnholt_linux}/deb/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
