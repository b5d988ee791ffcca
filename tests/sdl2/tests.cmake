# The SDL2 backend's own tests: its maths, and its drawing through SDL's
# software renderer into memory. None needs a display or a sound card.
if(TARGET engine_sdl2)
  file(GLOB SDL2_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  if(SDL2_TEST_SOURCES)
    add_executable(sdl2_tests ${SDL2_TEST_SOURCES})
    target_link_libraries(sdl2_tests PRIVATE engine_sdl2 PkgConfig::SDL2 GTest::gtest GTest::gtest_main)
    target_include_directories(sdl2_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(sdl2_tests PRIVATE
      DUNMARE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" DUNMARE_PACKAGE_DIR="${DUNMARE_PACKAGE_DIR}")
    add_dependencies(sdl2_tests asset_package)
    gtest_discover_tests(sdl2_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;DUNMARE_PACKAGE_DIR=${DUNMARE_PACKAGE_DIR}")
  endif()
endif()
