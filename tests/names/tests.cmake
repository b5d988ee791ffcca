# Every CTest name is short, printable and the same from run to run, so
# `ctest -R NAME` repeats a run; and the check itself on names that break it.
add_test(NAME TestNames.AreShortAndStable
  COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckTestNames.cmake)
add_test(NAME TestNames.PrintedParametersFail
  COMMAND ${CMAKE_COMMAND} -DLISTING=${CMAKE_CURRENT_LIST_DIR}/fixture-listing.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckTestNames.cmake)
set_tests_properties(TestNames.PrintedParametersFail PROPERTIES
  PASS_REGULAR_EXPRESSION "GetParam\\(\\) = 24-byte object <38-B3 A6-5B>: only letters.*3 test name\\(s\\) that cannot be typed again")
