#include "host/HostOptions.hpp"

#include <gtest/gtest.h>

namespace {

HostOptions::Parsed parse(std::vector<std::string> args) { return HostOptions::parse(args, "/pkg"); }

TEST(HostOptions, DefaultsWithoutArguments)
{
    const auto p = parse({});
    ASSERT_TRUE(p.ok());
    const HostOptions& o = p.options;
    EXPECT_EQ(o.language, 0);
    EXPECT_EQ(o.startFlag, 0);
    EXPECT_EQ(o.purchase, PurchaseAnswer::Success);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.saveDir);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.scriptFile);
    EXPECT_TRUE(o.dumpAt.empty());
    EXPECT_EQ(o.resources, "/pkg");
}

TEST(HostOptions, ReadsEveryOptionInBothForms)
{
    const auto p = parse({"--lang", "2", "--start-flag=-3", "--purchase", "never", "--headless", "--frames=600",
                          "--save-dir", "/tmp/s", "--seed", "4294967295", "--script=run.txt", "--dump-at",
                          "300,0,120,120", "--dump-at=5", "--resources", "/other"});
    ASSERT_TRUE(p.ok()) << p.error;
    const HostOptions& o = p.options;
    EXPECT_EQ(o.language, 2);
    EXPECT_EQ(o.startFlag, -3);
    EXPECT_EQ(o.purchase, PurchaseAnswer::Never);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.scriptFile, "run.txt");
    EXPECT_EQ(o.dumpAt, (std::vector<std::int64_t>{0, 5, 120, 300})) << "sorted, repeats dropped, lists joined";
    EXPECT_EQ(o.resources, "/other");

    EXPECT_EQ(parse({"--purchase", "fail"}).options.purchase, PurchaseAnswer::Fail);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"-h"}).options.help);
    EXPECT_TRUE(parse({"--has-window"}).options.hasWindow);
    EXPECT_EQ(parse({"--frames", "0"}).options.frames, 0);
}

TEST(HostOptions, BadArgumentsAreNamed)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--lang", "3"}, "--lang: expected 0, 1 or 2, got '3'"},
        {{"--lang", "ko"}, "--lang: expected 0, 1 or 2, got 'ko'"},
        {{"--lang"}, "--lang: needs a value"},
        {{"--start-flag", "1.5"}, "--start-flag: expected a whole number, got '1.5'"},
        {{"--purchase", "maybe"}, "--purchase: expected success, fail or never, got 'maybe'"},
        {{"--frames", "-1"}, "--frames: expected a frame count of 0 or more, got '-1'"},
        {{"--frames", "10x"}, "--frames: expected a frame count of 0 or more, got '10x'"},
        {{"--seed", "4294967296"}, "--seed: expected a whole number 0..4294967295, got '4294967296'"},
        {{"--seed", "-1"}, "--seed: expected a whole number 0..4294967295, got '-1'"},
        {{"--dump-at", "10,,20"}, "--dump-at: expected frame numbers like 0,120,300, got '' in '10,,20'"},
        {{"--dump-at", "10,-2"}, "--dump-at: expected frame numbers like 0,120,300, got '-2' in '10,-2'"},
        {{"--save-dir="}, "--save-dir: needs a non-empty value"},
        {{"--script"}, "--script: needs a value"},
        {{"--headless=1"}, "--headless: takes no value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--frames", "5", "extra"}, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto p = parse(c.args);
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(HostOptions, HelpDocumentsOptionsAndScriptEvents)
{
    const std::string help = HostOptions::helpText();
    for (const char* word : {"--lang", "--start-flag", "--purchase", "--headless", "--frames", "--save-dir", "--seed",
                             "--script", "--dump-at", "--resources", "--has-window", "tap X Y", "drag X1 Y1 X2 Y2",
                             "down X Y", "back", "key CODE", "background", "foreground"}) {
        SCOPED_TRACE(word);
        EXPECT_NE(help.find(word), std::string::npos);
    }
}

} // namespace
