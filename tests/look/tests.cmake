# The screens' legibility is judged against the manifest's hints, read with
# the generator's own parser.
if(TARGET look_tests)
  target_link_libraries(look_tests PRIVATE assetgen_lib)
endif()
