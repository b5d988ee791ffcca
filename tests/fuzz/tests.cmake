# libFuzzer targets over every reader of outside input (clang only; `make
# fuzz` builds them, tools/run-fuzz.sh runs them). Each seeds from
# tests/fuzz/corpus/<name>/.
if(DUNMARE_FUZZ)
  set(_fuzz_targets)
  foreach(name Save Script Options Xml Tmx Atlas Png Manifest Jni)
    string(TOLOWER ${name} lower)
    add_executable(fuzz_${lower} ${CMAKE_CURRENT_LIST_DIR}/${name}Fuzz.cpp)
    target_include_directories(fuzz_${lower} PRIVATE ${CMAKE_SOURCE_DIR}/host)
    target_link_libraries(fuzz_${lower} PRIVATE host_core game engine)
    target_link_options(fuzz_${lower} PRIVATE -fsanitize=fuzzer)
    list(APPEND _fuzz_targets fuzz_${lower})
  endforeach()
  target_sources(fuzz_jni PRIVATE ${JNI_SOURCES})
  target_include_directories(fuzz_jni PRIVATE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  add_custom_target(fuzz_targets DEPENDS ${_fuzz_targets})
endif()
