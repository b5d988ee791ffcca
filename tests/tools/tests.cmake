# The generator's tests drive its library and, for the command line, its binary.
if(TARGET tools_tests)
  target_link_libraries(tools_tests PRIVATE assetgen_lib)
  target_compile_definitions(tools_tests PRIVATE ASSETGEN_BIN="$<TARGET_FILE:assetgen>")
  add_dependencies(tools_tests assetgen)
endif()
