/*
 * Runs WindowArgs::extract() over a table of argument lists and checks both of its results: the
 * window options it returns, and the caller's list, from which it has removed them so that the
 * host's parser can read the rest.
 */
#include "host/WindowArgs.hpp"

#include <gtest/gtest.h>

TEST(WindowArgs, TakesTheWindowOptionsOutAndLeavesTheRest)
{
    using Args = std::vector<std::string>;
    struct Row {
        const char* name;
        Args in;
        std::string screenshot;
        bool stats, software;
        Args rest;
        std::string error;
    };
    // An error does not undo the other findings: "--screenshot --stats" reports the missing file
    // name and still sets stats, and "--stats=1" sets it as well. Words that caused an error are
    // removed too, so the host's parser would not report them again.
    const Row rows[] = {
        {"none", {"--frames", "5"}, "", false, false, {"--frames", "5"}, ""},
        {"all three", {"--stats", "--frames", "9", "--screenshot", "a.png", "--software"}, "a.png", true, true,
         {"--frames", "9"}, ""},
        {"value after '='", {"--screenshot=b c.png", "--headless"}, "b c.png", false, false, {"--headless"}, ""},
        {"missing value", {"--screenshot"}, "", false, false, {}, "--screenshot: needs a file name"},
        {"an option is no file name", {"--screenshot", "--stats"}, "", true, false, {}, "--screenshot: needs a file name"},
        {"empty value", {"--screenshot="}, "", false, false, {}, "--screenshot: needs a file name"},
        {"unknown options stay for the host's parser", {"--shot", "x"}, "", false, false, {"--shot", "x"}, ""},
        {"a flag takes no value", {"--stats=1"}, "", true, false, {}, "--stats: takes no value"},
        {"a common option keeps its value", {"--script", "run.txt", "--stats"}, "", true, false, {"--script", "run.txt"}, ""},
        {"a window option is no common option's value", {"--save-dir", "--stats"}, "", true, false, {"--save-dir"}, ""},
        {"none after \"--\"", {"--stats", "--", "--software", "--stats"}, "", true, false,
         {"--", "--software", "--stats"}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // extract() changes the list it is given, so it works on a copy of the row's input.
        Args args = r.in;
        const WindowArgs w = WindowArgs::extract(args);
        EXPECT_EQ(w.screenshot, r.screenshot);
        EXPECT_EQ(w.stats, r.stats);
        EXPECT_EQ(w.software, r.software);
        EXPECT_EQ(args, r.rest);
        EXPECT_EQ(w.error, r.error);
        // An error alone does not count: a lone "--screenshot" gives a message, but any() stays
        // false.
        EXPECT_EQ(w.any(), !r.screenshot.empty() || r.stats || r.software);
    }
}
