// The command line: every bad argument stops the real binary with exit code 2 and one line
// naming it; sound ones set the options; the language follows the locale.
#include <gtest/gtest.h>

#include <map>

#include "tests/app/Process.h"
#include "app/CommandLine.h"

namespace {

// One row of the table: the arguments after the program's name, and the text expected back.
struct BadArgs {
    std::vector<std::string> args;
    std::string named;  // what the error line must contain
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

// Runs the real binary rather than ParseCommandLine, so the exit code and the split between stdout
// and stderr are tested too.
TEST_P(CommandLineErrors, ExitWithCodeTwoAndOneLineNamingTheArgument) {
    std::vector<std::string> argv = {MOODWEEK_BIN};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    ProcessResult r = RunProcess(argv);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // This must come before the newline check: on empty output size() - 1 wraps round to npos,
    // which is also what find returns, and the comparison would pass.
    ASSERT_FALSE(r.err.empty());
    // The first newline must also be the last character, which allows exactly one line, properly
    // ended.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
}

// The expected text is sometimes the bad value, as with "12abc", and sometimes the option. With
// "--report r.json" it is an option not given at all: the report needs --autoplay, so that is the
// name the message must contain. "--script --headless" checks that a following option is not taken
// as the value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(
        BadArgs{{"--frobnicate"}, "--frobnicate"}, BadArgs{{"--headless", "stray"}, "stray"},
        BadArgs{{"--seed"}, "--seed"}, BadArgs{{"--seed", "12abc"}, "12abc"}, BadArgs{{"--seed", "-3"}, "--seed"},
        BadArgs{{"--lang", "fr"}, "--lang"}, BadArgs{{"--scene", "2"}, "--scene"}, BadArgs{{"--speed", "4"}, "--speed"},
        BadArgs{{"--speed", "1.5"}, "--speed"}, BadArgs{{"--window", "800"}, "--window"},
        BadArgs{{"--window", "0x600"}, "--window"}, BadArgs{{"--window", "800x600x2"}, "--window"},
        BadArgs{{"--max-seconds", "-1"}, "--max-seconds"}, BadArgs{{"--max-seconds", "nan"}, "--max-seconds"},
        BadArgs{{"--script", "--headless"}, "--script"}, BadArgs{{"--dump="}, "--dump"},
        BadArgs{{"--touch=yes"}, "--touch"}, BadArgs{{"--autoplay", "0"}, "--autoplay"},
        BadArgs{{"--autoplay", "2", "--bot", "clever"}, "--bot"}, BadArgs{{"--autoplay", "2", "--jobs", "x"}, "--jobs"},
        BadArgs{{"--report", "r.json"}, "--autoplay"}, BadArgs{{"--autoplay", "2", "--script", "s.txt"}, "--script"}));

// Mixes "--name=value" with "--name value" in one call. "--touch" stands between other options and
// takes no value, and "a b.json" shows that a space inside an argument survives. The second
// parameter is false, so english can only become true through "--lang en".
TEST(CommandLine, ValuesInEitherFormAreRead) {
    std::vector<std::string_view> args = {"--seed=42", "--window", "800x600", "--max-seconds", "2.5",
                                          "--scene=1", "--lang",   "en",      "--touch",       "--dump",
                                          "a b.json",  "--speed",  "3"};
    ParsedCommandLine p = ParseCommandLine(args, false);
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.windowWidth, 800);
    EXPECT_EQ(p.options.windowHeight, 600);
    EXPECT_EQ(p.options.maxSeconds, 2.5);
    EXPECT_EQ(p.options.scene, 1);
    EXPECT_TRUE(p.options.english);
    EXPECT_TRUE(p.options.touch);
    EXPECT_EQ(p.options.dump, "a b.json");
    EXPECT_EQ(p.options.speed, 3);
}

// The second parameter is the language used when --lang is absent; the last case passes true and
// expects "zh" to win over it.
TEST(CommandLine, LanguageDefaultsToTheCallersChoiceUntilLangOverrides) {
    EXPECT_TRUE(ParseCommandLine({}, true).options.english);
    EXPECT_FALSE(ParseCommandLine({}, false).options.english);
    std::vector<std::string_view> zh = {"--lang", "zh"};
    EXPECT_FALSE(ParseCommandLine(zh, true).options.english);
}

// Both options must exit with 0 and print to stdout. The help is checked only for the listed
// option names, the version only for how it begins.
TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
    ProcessResult help = RunProcess({MOODWEEK_BIN, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--lang", "--script", "--max-seconds", "--window", "--autoplay", "--bot", "--jobs", "--report", "--chart"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    ProcessResult version = RunProcess({MOODWEEK_BIN, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("moodweek ", 0), 0u) << version.out;
}

struct LocaleCase {
    std::map<std::string, std::string> env;
    bool english;
};

class Locale : public ::testing::TestWithParam<LocaleCase> {};

// The lookup stands in for the process environment, so no case depends on the machine's own
// locale. It returns null for a variable missing from the map. The returned pointers stay valid
// because env refers to the parameter instead of copying it.
TEST_P(Locale, FirstSetVariableDecides) {
    const auto& env = GetParam().env;
    auto lookup = [&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(LocalePrefersEnglish(lookup), GetParam().english);
}

// With nothing set the answer is English. LC_ALL "en_GB" beats LANG "zh_CN", and LC_MESSAGES
// "zh_TW" beats LANG "C", so LANG counts last. A "C.UTF-8" locale also gives English.
INSTANTIATE_TEST_SUITE_P(Table, Locale,
                         ::testing::Values(LocaleCase{{}, true}, LocaleCase{{{"LANG", "zh_CN.UTF-8"}}, false},
                                           LocaleCase{{{"LANG", "en_US.UTF-8"}}, true},
                                           LocaleCase{{{"LC_ALL", "en_GB"}, {"LANG", "zh_CN"}}, true},
                                           LocaleCase{{{"LC_MESSAGES", "zh_TW"}, {"LANG", "C"}}, false},
                                           LocaleCase{{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_CN"}}, false},
                                           LocaleCase{{{"LANG", "C.UTF-8"}}, true}));

}  // namespace
