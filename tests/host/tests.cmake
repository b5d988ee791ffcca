# The host's parsers and Java stand-in are tested on its library.
if(TARGET host_tests)
  target_link_libraries(host_tests PRIVATE host_core)
endif()
