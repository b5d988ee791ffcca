# The screens' legibility is judged against the manifest's hints, read with
# the generator's own parser, and the package's pictures, read back pixel by
# pixel with the generator tests' PNG reader.
if(TARGET look_tests)
  target_sources(look_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/tools/PngReader.cpp)
  target_link_libraries(look_tests PRIVATE assetgen_lib)
endif()
