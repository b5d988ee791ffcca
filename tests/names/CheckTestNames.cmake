# Fails when a CTest name is one nobody can type twice: a printed parameter
# ("# GetParam() = ..."), bytes of a pointer, blanks, or a name too long to
# read in a line of test output.
# Run: cmake -DBINARY_DIR=<build> -P CheckTestNames.cmake
#  or: cmake -DLISTING=<file with the output of ctest -N> -P CheckTestNames.cmake

cmake_minimum_required(VERSION 3.20)

set(MAX_LENGTH 140)

if(LISTING)
  file(READ "${LISTING}" listing)
elseif(BINARY_DIR)
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY "${BINARY_DIR}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest -N failed in ${BINARY_DIR}: ${errors}")
  endif()
else()
  message(FATAL_ERROR "BINARY_DIR or LISTING is not set")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(names 0)
set(bad 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  math(EXPR names "${names} + 1")
  string(LENGTH "${name}" length)
  if(NOT name MATCHES "^[A-Za-z0-9_./-]+$")
    message("${name}: only letters, digits and _ . / - belong in a test name")
    math(EXPR bad "${bad} + 1")
  elseif(length GREATER MAX_LENGTH)
    message("${name}: ${length} characters, more than ${MAX_LENGTH}")
    math(EXPR bad "${bad} + 1")
  endif()
endforeach()

if(names EQUAL 0)
  message(FATAL_ERROR "no test names in the listing")
endif()
if(bad GREATER 0)
  message(FATAL_ERROR "${bad} test name(s) that cannot be typed again")
endif()
