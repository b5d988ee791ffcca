# The exchange record under two threads, as the Java side and the game use
# it. Built from the record's own sources only, so a thread-sanitizer build
# (DUNMARE_TSAN) needs nothing else: cmake --build <dir> --target threads_tests.
add_executable(threads_tests
  ${CMAKE_CURRENT_LIST_DIR}/ExchangeThreadsTest.cpp
  ${CMAKE_SOURCE_DIR}/src/app/JniRet.cpp
  ${CMAKE_SOURCE_DIR}/src/app/PurchasePoll.cpp)
target_include_directories(threads_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
find_package(Threads REQUIRED)
target_link_libraries(threads_tests PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)
gtest_discover_tests(threads_tests DISCOVERY_MODE PRE_TEST)
