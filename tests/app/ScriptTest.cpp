// Scripts are read whole before the game starts: a bad line is named by its number, and
// comments, paths with blanks and `#2` siblings survive parsing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "tests/app/Process.h"
#include "app/EntityPattern.h"
#include "app/Script.h"

namespace {

using Kind = ScriptCommand::Kind;

// One row of the table: a whole script and what its error must say. Lines count from 1 and include
// comments and blanks, so in "# intro\n\nclick 1\n" the bad line is 3.
struct BadLine {
    std::string source;
    int line;
    std::string why;  // part of the message
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheLineNumber) {
    ParsedScript p = ParseScript(GetParam().source, "s.txt");
    // One bad line leaves no commands at all, even when good lines come before it, as "wait 1"
    // does ahead of "jump 1 2".
    EXPECT_TRUE(p.commands.empty());
    std::string prefix = "s.txt:" + std::to_string(GetParam().line) + ": ";
    // With a start position of 0, rfind can match only at the very beginning, so this is a
    // starts-with test, for example on "s.txt:2: ".
    EXPECT_EQ(p.error.rfind(prefix, 0), 0u) << p.error;
    EXPECT_NE(p.error.find(GetParam().why), std::string::npos) << p.error;
}

// The number 1e39 fits a double but exceeds the largest float, about 3.4e38, so it gets its own
// message. The click-entity row holds only a comment after the command, which must count as no
// path.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(BadLine{"wait 1\njump 1 2\n", 2, "jump"}, BadLine{"# intro\n\nclick 1\n", 3, "click X Y"},
                      BadLine{"move 1 x\n", 1, "'x'"}, BadLine{"frames 1\nframes 2.5\n", 2, "whole"},
                      BadLine{"wait -1", 1, "0 or more"}, BadLine{"wait inf", 1, "'inf'"},
                      BadLine{"move 0 0\nclick 1e39 0\n", 2, "'1e39' is too large"},
                      BadLine{"drag 1 2 3 4\n", 1, "drag X1 Y1 X2 Y2 S"}, BadLine{"press now\n", 1, "press"},
                      BadLine{"quit\nclick-entity   # nothing\n", 2, "path"}, BadLine{"screenshot\n", 1, "file name"},
                      BadLine{"key\n", 1, "space, e, escape"}, BadLine{"key f11\n", 1, "'f11' is no key"}));

TEST(Script, CommentsBlanksAndPathsParse) {
    // CRLF and LF endings are mixed on purpose. The # in 卡牌#2 has no blank before it and stays in
    // the path, while the one after two blanks starts a comment.
    ParsedScript p = ParseScript(
        "# setup\r\n\n  wait 0.5  # settle\r\nclick-entity Canvas/卡牌#2  # second\n"
        "click-entity Main Camera\ndrag -1 -2 3 4 0.25\ndump out dir/s.json\nkey escape\n",
        "s.txt");
    ASSERT_EQ(p.error, "");
    // Fatal on a mismatch, because the lines below index up to commands[5].
    ASSERT_EQ(p.commands.size(), 6u);
    EXPECT_EQ(p.commands[0].kind, Kind::Wait);
    EXPECT_EQ(p.commands[0].line, 3);
    // 0.5 and 0.25 are exact in binary, so comparing doubles with == holds here.
    EXPECT_EQ(p.commands[0].numbers, std::vector<double>{0.5});
    EXPECT_EQ(p.commands[1].text, "Canvas/卡牌#2");
    EXPECT_EQ(p.commands[2].text, "Main Camera");
    EXPECT_EQ(p.commands[3].numbers, (std::vector<double>{-1, -2, 3, 4, 0.25}));
    EXPECT_EQ(p.commands[4].kind, Kind::Dump);
    EXPECT_EQ(p.commands[4].text, "out dir/s.json");
    EXPECT_EQ(p.commands[5].kind, Kind::Key);
    EXPECT_EQ(p.commands[5].text, "escape");
}

TEST(Script, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The hex escape \xBF ends at the w, which is no hex digit. A command starting with a to f
    // would be drawn into the escape, and the literal would have to be split.
    ParsedScript p = ParseScript("\xEF\xBB\xBFwait 1\n", "s.txt");
    EXPECT_EQ(p.error, "");
    ASSERT_EQ(p.commands.size(), 1u);
    EXPECT_EQ(p.commands[0].kind, Kind::Wait);
}

TEST(Script, BadLineStopsTheBinaryBeforeTheGameStarts) {
    TempDir dir;
    WriteFile(dir / "bad.txt", "wait 1\nfly away\n");
    ProcessResult r = RunProcess({MOODWEEK_BIN, "--headless", "--script", dir / "bad.txt", "--dump", dir / "s.json"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bad.txt:2:"), std::string::npos) << r.err;
    // The dump stands in for the game having run: empty content at that path means no state was
    // written.
    EXPECT_EQ(ReadFile(dir / "s.json"), "") << "the game ran";
}

TEST(Script, MissingFileOrAFolderIsABadArgument) {
    TempDir dir;
    // The second path is the temporary folder itself, which exists but holds no script text.
    for (std::string path : {dir / "none.txt", dir.path}) {
        ProcessResult r = RunProcess({MOODWEEK_BIN, "--headless", "--script", path, "--settings", dir / "settings"});
        EXPECT_EQ(r.exitCode, 2) << path;
        EXPECT_NE(r.err.find("'" + path + "'"), std::string::npos) << r.err;
    }
}

TEST(Script, ADeviceAPipeOrAHugeFileIsRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir / "fifo";
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 5u << 20 is 5,242,880 bytes of one unbroken comment. Nothing in it is a bad command, so size
    // is the only ground for refusing it.
    WriteFile(dir / "huge.txt", std::string(5u << 20, '#'));
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "not a regular file"}, {fifo, "not a regular file"}, {dir / "huge.txt", "larger than"}};
    for (const auto& [path, why] : cases) {
        ProcessResult r = RunProcess({MOODWEEK_BIN, "--headless", "--script", path, "--settings", dir / "settings"});
        EXPECT_EQ(r.exitCode, 2) << path;
        EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
        // Exactly one newline means the refusal is the only thing printed to the error stream.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    }
}

struct PatternCase {
    const char* pattern;
    const char* path;
    bool matches;
};

class Pattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Pattern, StarMatchesExactlyOneSegment) {
    EXPECT_EQ(PathMatches(GetParam().pattern, GetParam().path), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pattern,
    ::testing::Values(PatternCase{"Canvas/卡牌#2", "Canvas/卡牌#2", true},
                      PatternCase{"Canvas/卡牌", "Canvas/卡牌#2", false},
                      PatternCase{"Canvas/*", "Canvas/卡牌#2", true}, PatternCase{"*/按钮", "Canvas/操作/按钮", false},
                      PatternCase{"*/*/按钮", "Canvas/操作/按钮", true}, PatternCase{"Canvas", "Canvas/操作", false},
                      PatternCase{"Canvas/操作", "Canvas", false}, PatternCase{"*", "Main Camera", true}));

}  // namespace
