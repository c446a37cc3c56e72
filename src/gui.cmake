# The Qt application: skinned controls, the window, the skin generator and the Tarnholt executable.
# Network: the local socket on which the running window hears a later start of the program.
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui Core Network)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBUDEV REQUIRED IMPORTED_TARGET libudev)

set(CMAKE_AUTOMOC ON)

# The keyboard hook library, a shared library beside the executable (see hook/Quillane.h).
add_library(Quillane SHARED "${CMAKE_CURRENT_SOURCE_DIR}/hook/Quillane.cpp")
target_include_directories(Quillane PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(Quillane PRIVATE QUILLANE_LIBRARY)
target_link_libraries(Quillane PUBLIC Qt6::Widgets Qt6::Gui Qt6::Core)

# Everything of the window except main(), so the widget tests link the same code. One folder a line.
set(gui_source_dirs
  app
  controls
  dialogs
)
set(gui_sources)
foreach(dir ${gui_source_dirs})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND gui_sources ${dir_sources})
endforeach()
list(FILTER gui_sources EXCLUDE REGEX "/app/main\\.cpp$")
add_library(tarnholt_gui STATIC ${gui_sources})
target_include_directories(tarnholt_gui PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(tarnholt_gui PUBLIC tarnholt_core Quillane Qt6::Widgets Qt6::Gui Qt6::Core Qt6::Network
  PkgConfig::LIBUDEV)
if(TARGET tarnholt_hidapi)
  target_link_libraries(tarnholt_gui PUBLIC tarnholt_hidapi)
  target_compile_definitions(tarnholt_gui PRIVATE TARNHOLT_HAVE_HIDAPI=1)
endif()

# The skin: the generator draws every picture the windows and controls load into png/ (Chinese
# captions), png-en/ (English captions) and resources/ beside the executable, so a fresh build has
# a complete skin in both languages. A stamp in each language's folder: a set that goes missing is
# drawn again. A caption that does not fit its box stops the generator, and with it the build.
add_executable(tarnholt-skins "${PROJECT_SOURCE_DIR}/tools/skins/SkinGenerator.cpp")
target_link_libraries(tarnholt-skins PRIVATE tarnholt_gui)
set(skin_stamps "${CMAKE_CURRENT_BINARY_DIR}/png/.generated" "${CMAKE_CURRENT_BINARY_DIR}/png-en/.generated")
add_custom_command(
  OUTPUT ${skin_stamps}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:tarnholt-skins> "${CMAKE_CURRENT_BINARY_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch ${skin_stamps}
  DEPENDS tarnholt-skins
  COMMENT "Drawing the skin images")
add_custom_target(tarnholt_skins ALL DEPENDS ${skin_stamps})

add_executable(Tarnholt "${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp")
target_link_libraries(Tarnholt PRIVATE tarnholt_gui)
add_dependencies(Tarnholt tarnholt_skins)
