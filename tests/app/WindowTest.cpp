// The real window under a virtual X server: the binary opens it, takes a click from xdotool,
// and its last frame is a picture with something on it; hidden, its week still runs on; it bears
// the game's title in the run's language and the game's icon.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/Content.h"
#include "tests/app/Process.h"
#include "tests/app/VirtualDisplay.h"

namespace {

// The number of different colours in a PNG (0 when it cannot be read).
std::size_t ColoursIn(const std::string& path) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    std::set<std::uint32_t> colours;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < cairo_image_surface_get_height(image); y += 4)
            for (int x = 0; x < cairo_image_surface_get_width(image); x += 4)
                colours.insert(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    }
    cairo_surface_destroy(image);
    return colours.size();
}

class Window : public WindowTestBase {
protected:
    /// The id of the game's window once it shows, or empty.
    std::string WindowOf(const Child& game) { return ::WindowOf(game, env); }
};

TEST_F(Window, OpensTakesAClickAndDrawsUnderAVirtualDisplay) {
    Child game({MOODWEEK_BIN, "--max-seconds", "4", "--window", "960x540", "--screenshot", dir / "shot.png",
                "--settings", dir / "settings"},
               env);
    std::string id = WindowOf(game);
    ASSERT_FALSE(id.empty()) << "no window appeared";
    ProcessResult click = RunProcess({xdotool, "mousemove", "--window", id, "480", "270", "click", "1"}, env);
    EXPECT_EQ(click.exitCode, 0) << click.err;

    ProcessResult run = game.Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(ColoursIn(dir / "shot.png"), 1u) << "the last frame is blank";
}

TEST_F(Window, HiddenTheWeekRunsOnBehindIt) {
    std::ofstream(dir / "settings") << "IsTeach=0\n";
    Child game({MOODWEEK_BIN, "--scene", "1", "--seed", "7", "--max-seconds", "6", "--dump", dir / "state.json",
                "--settings", dir / "settings"},
               env);
    std::string id = WindowOf(game);
    ASSERT_FALSE(id.empty()) << "no window appeared";
    ASSERT_EQ(RunProcess({xdotool, "windowunmap", id}, env).exitCode, 0);

    ProcessResult run = game.Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The day opened behind the hidden window: its enemy phase ran and brought the first event.
    nlohmann::json state = nlohmann::json::parse(ReadFile(dir / "state.json"));
    EXPECT_GE(state["time"].get<double>(), 6 - 1e-6);
    EXPECT_NE(state.dump().find("结束回合"), std::string::npos);
    EXPECT_NE(state.dump().find("EventCtrl/早读(Clone)"), std::string::npos);
}

TEST_F(Window, KeysAnswerTheDesksEventAndSpaceEndsTheTurn) {
    std::ofstream(dir / "settings") << "IsTeach=0\n";
    Child game({MOODWEEK_BIN, "--scene", "1", "--seed", "7", "--speed", "3", "--max-seconds", "45", "--dump",
                dir / "state.json", "--settings", dir / "settings"},
               env);
    std::string id = WindowOf(game);
    ASSERT_FALSE(id.empty()) << "no window appeared";
    ASSERT_EQ(RunProcess({xdotool, "windowfocus", "--sync", id}, env).exitCode, 0);
    // No pointer at all: 1 or 2 answers the day's first event once its options show, and Space
    // ends the turn once its button is active (and skips the typing before).
    for (int i = 0; i < 40; ++i) {
        RunProcess({xdotool, "key", "1", "2", "space"}, env);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ProcessResult run = game.Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json state = nlohmann::json::parse(ReadFile(dir / "state.json"));
    int ended = 0;
    for (const auto& line : state["log"]) ended += line["text"] == "结束回合";
    EXPECT_GE(ended, 2) << "the day's opening, then a turn ended by Space";
}

// Where the window lies on the screen and how large it is, as the X server has it: "WxH+X+Y".
std::string PlaceOf(const std::string& xdotool, const std::string& id, const std::vector<std::string>& env) {
    ProcessResult got = RunProcess({xdotool, "getwindowgeometry", "--shell", id}, env);
    std::map<std::string, std::string> field;
    std::istringstream lines(got.out);
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find('='); at != std::string::npos) field[line.substr(0, at)] = line.substr(at + 1);
    if (!field.contains("WIDTH")) return {};  // gone
    return field["WIDTH"] + "x" + field["HEIGHT"] + "+" + field["X"] + "+" + field["Y"];
}

// A bare X server has no window manager to make a window full screen: the window itself must
// come to cover the screen (1280x720 here), not only the game's idea of its size.
TEST_F(Window, WithoutAWindowManagerFullScreenCoversTheScreenAndF11GivesTheWindowBack) {
    const std::string full = "1280x720+0+0", windowed = "640x360+320+180";
    auto waitFor = [&](const std::string& id, const std::string& place) {
        std::string now = PlaceOf(xdotool, id, env);
        for (int i = 0; i < 300 && now != place; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::string got = PlaceOf(xdotool, id, env); !got.empty()) now = got;
        }
        return now;
    };
    for (bool startsFull : {false, true}) {
        SCOPED_TRACE(startsFull ? "--fullscreen" : "windowed");
        std::vector<std::string> args{MOODWEEK_BIN, "--window", "640x360", "--max-seconds", "6", "--settings",
                                      dir / "settings"};
        if (startsFull) args.push_back("--fullscreen");
        Child game(args, env);
        std::string id = WindowOf(game);
        ASSERT_FALSE(id.empty()) << "no window appeared";
        std::string first = startsFull ? full : windowed, second = startsFull ? windowed : full;
        EXPECT_EQ(waitFor(id, first), first);
        RunProcess({xdotool, "key", "--window", id, "F11"}, env);
        EXPECT_EQ(waitFor(id, second), second);
        RunProcess({xdotool, "key", "--window", id, "F11"}, env);
        EXPECT_EQ(waitFor(id, first), first);
        EXPECT_EQ(game.Wait().exitCode, 0);
    }
}

// The icon as the window manager reads it: width, height, then that many ARGB words.
std::vector<std::uint32_t> IconOf(const std::string& xprop, const std::string& id,
                                  const std::vector<std::string>& env) {
    ProcessResult got = RunProcess({xprop, "-id", id, "-f", "_NET_WM_ICON", "32c", " $0+", "_NET_WM_ICON"}, env);
    const std::string set = "_NET_WM_ICON(CARDINAL) ";  // else "not found": not set yet
    if (!got.out.starts_with(set)) return {};
    std::istringstream words(got.out.substr(set.size()));
    std::vector<std::uint32_t> icon;
    for (std::string word; std::getline(words, word, ',');)
        icon.push_back(static_cast<std::uint32_t>(std::stoul(word)));
    return icon;
}

TEST_F(Window, BearsTheGamesTitleInTheRunsLanguageAndItsIcon) {
    std::string xprop = FindProgram("xprop");
    if (xprop.empty()) GTEST_SKIP() << "xprop is not installed";
    const LocalText& title = LoadContent().Text("menuTitle");
    for (auto [lang, expected] : {std::pair{"en", title.en}, std::pair{"zh", title.zh}}) {
        SCOPED_TRACE(lang);
        Child game({MOODWEEK_BIN, "--lang", lang, "--max-seconds", "2", "--settings", dir / "settings"}, env);
        std::string id = WindowOf(game);
        ASSERT_FALSE(id.empty()) << "no window appeared";
        ProcessResult name = RunProcess({xdotool, "getwindowname", id}, env);
        EXPECT_EQ(name.out, expected + "\n");

        // The icon comes once the first frame is shown.
        std::vector<std::uint32_t> icon = IconOf(xprop, id, env);
        for (int i = 0; i < 200 && icon.size() < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            icon = IconOf(xprop, id, env);
        }
        ASSERT_GE(icon.size(), 2u) << "the window has no icon";
        ASSERT_EQ(icon[0], icon[1]) << "the icon is not square";
        ASSERT_EQ(icon.size(), 2 + icon[0] * icon[1]);
        std::size_t opaque =
            std::count_if(icon.begin() + 2, icon.end(), [](std::uint32_t p) { return p >> 24 == 255; });
        EXPECT_GT(opaque, icon.size() / 4) << "the icon is nearly blank";
        EXPECT_EQ(icon[2] >> 24, 0u) << "the icon's corner is not transparent";
        EXPECT_EQ(game.Wait().exitCode, 0);
    }
}

}  // namespace
