# The include rule of the layers, on the tree and on a fixture that breaks it.
add_test(NAME Layers.IncludesKeepToTheLayers
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
add_test(NAME Layers.AnUpwardIncludeFails
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/fixture -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
set_tests_properties(Layers.AnUpwardIncludeFails PROPERTIES
  PASS_REGULAR_EXPRESSION "engine/Game.hpp: <SDL.h>: engine never includes SDL.*engine/Game.hpp: \"data/GameFile.hpp\": engine may not include src/data.*src/data/Upward.hpp: \"menus/MainUI.hpp\": src/data may not include src/menus.*3 include\\(s\\) against the layers")
