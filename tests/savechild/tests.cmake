# The saving child of the kill test (tests/data/SaveKillTest.cpp): a small
# program of its own, so that starting it 500 times stays quick even under
# the sanitizers.
add_executable(save_loop_child ${CMAKE_CURRENT_LIST_DIR}/SaveLoopChild.cpp)
target_link_libraries(save_loop_child PRIVATE game)
if(TARGET data_tests)
  add_dependencies(data_tests save_loop_child)
  target_compile_definitions(data_tests PRIVATE DUNMARE_SAVE_LOOP_CHILD="$<TARGET_FILE:save_loop_child>")
endif()
