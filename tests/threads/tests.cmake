# The exchange record under two threads, as the Java side and the game use
# it; built on its own so a thread-sanitizer build (DUNMARE_TSAN, `make
# tsan`) builds only what it needs: cmake --build <dir> --target threads_tests.
add_executable(threads_tests ${CMAKE_CURRENT_LIST_DIR}/ExchangeThreadsTest.cpp)
find_package(Threads REQUIRED)
target_link_libraries(threads_tests PRIVATE game GTest::gtest GTest::gtest_main Threads::Threads)
gtest_discover_tests(threads_tests DISCOVERY_MODE PRE_TEST)
