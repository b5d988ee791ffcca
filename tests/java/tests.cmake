# The Java side's test: AppJni.java with a test program, compiled by javac into
# the build tree and run by java against libdunmare.so. A test-only library,
# libdunmare_probe.so, lets the program look at the whole record and drive the
# game's purchase poller; it links libdunmare.so (not the game archives) so
# that both libraries share one record.

set(_java_test_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(dunmare_probe SHARED ${_java_test_dir}/probe/AppJniProbe.cpp)
target_include_directories(dunmare_probe PRIVATE
  ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
target_link_libraries(dunmare_probe PRIVATE dunmare_jni)
target_compile_definitions(dunmare_probe PRIVATE ${DUNMARE_GAME_DEFINITIONS})

file(GLOB_RECURSE _java_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/java/*.java ${_java_test_dir}/*.java)
set(_java_classes ${CMAKE_BINARY_DIR}/java/classes)
add_custom_command(
  OUTPUT ${_java_classes}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_java_classes}
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -encoding UTF-8 -d ${_java_classes} ${_java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${_java_classes}/.stamp
  DEPENDS ${_java_sources}
  COMMENT "Compiling the Java side and its test"
  VERBATIM)
add_custom_target(java_classes ALL DEPENDS ${_java_classes}/.stamp dunmare_jni dunmare_probe)

add_test(NAME java.AppJni
  COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni
          -Djava.library.path=$<TARGET_FILE_DIR:dunmare_jni>:$<TARGET_FILE_DIR:dunmare_probe>
          -cp ${_java_classes} com.korval.util.AppJniTest)
set_tests_properties(java.AppJni PROPERTIES TIMEOUT 120)

if(DUNMARE_SANITIZE)
  # The JVM is not built with the sanitizers, so their runtime has to come
  # first in the process; the JVM also takes SIGSEGV for its own null checks
  # and keeps its memory to the end, which ASan must not treat as faults.
  # Clang's shared runtime carries its UBSan handlers as well (a sanitized
  # shared library of clang's leaves them to the process).
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(_asan_name libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so)
  else()
    set(_asan_name libasan.so)
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_asan_name}
                  OUTPUT_VARIABLE _asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${_asan_runtime}")
    message(FATAL_ERROR "The ASan runtime (${_asan_runtime}) is needed to run the Java test in a sanitizer build")
  endif()
  set_tests_properties(java.AppJni PROPERTIES ENVIRONMENT
    "LD_PRELOAD=${_asan_runtime};ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
