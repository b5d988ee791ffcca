# Tests of the game in its window, under a private Xvfb per test (each test
# starts its own). Without the SDL2 backend they cannot run: one test says so
# and is reported as skipped.
if(TARGET engine_sdl2)
  file(GLOB DISPLAY_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(display_tests ${DISPLAY_TEST_SOURCES})
  target_link_libraries(display_tests PRIVATE game PkgConfig::SDL2 GTest::gtest GTest::gtest_main)
  target_compile_definitions(display_tests PRIVATE DUNMARE_HOST_BIN="$<TARGET_FILE:dunmare_host>"
    DUNMARE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" DUNMARE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(display_tests dunmare_host)
  gtest_discover_tests(display_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES TIMEOUT 300 LABELS display)
else()
  add_test(NAME display.Window
    COMMAND sh -c "echo 'SKIPPED: the window tests need the SDL2 backend (libsdl2-dev, libsdl2-image-dev, libsdl2-ttf-dev, libsdl2-mixer-dev)'; exit 77")
  set_tests_properties(display.Window PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The host's end-to-end tests ask whether the window backend is built in.
if(TARGET e2e_tests AND DUNMARE_HAVE_SDL2)
  target_compile_definitions(e2e_tests PRIVATE DUNMARE_HAVE_SDL2=1)
endif()
