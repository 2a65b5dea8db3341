/*
 * Gives window tests a private X server and the tools to act on it. The constructor starts Xvfb
 * and reads its display number from the output, leaving either a filled env or a problem text.
 * SetUp turns an empty env into a skipped test, and otherwise extends a copy of it for the game
 * and xdotool runs.
 */
#include "tests/app/VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <thread>

std::string FindProgram(const std::string& name) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (std::filesystem::exists(std::string(dir) + "/" + name)) return std::string(dir) + "/" + name;
    return {};
}

VirtualDisplay::VirtualDisplay() {
    std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
        problem = "Xvfb is not installed";
        return;
    }
    m_server = std::make_unique<Child>(
        std::vector<std::string>{xvfb, "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    std::string display;
    // Waits up to 2000 rounds of 10 ms, about 20 seconds. Only the newline proves the number
    // complete: a read could catch "1" of "12\n".
    for (int i = 0; i < 2000 && display.find('\n') == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        display = m_server->OutputSoFar();
    }
    if (display.find('\n') == std::string::npos) {
        problem = "Xvfb did not start";
        return;
    }
    env = {"DISPLAY=:" + display.substr(0, display.find('\n')), "SDL_AUDIODRIVER=dummy"};
}

std::string WindowOf(const Child& game, const std::vector<std::string>& env) {
    // The --sync option makes xdotool block until a visible window matches. If it prints several
    // ids, the first line is taken.
    ProcessResult window = RunProcess(
        {FindProgram("xdotool"), "search", "--sync", "--onlyvisible", "--pid", std::to_string(game.pid())}, env);
    return window.exitCode == 0 ? window.out.substr(0, window.out.find('\n')) : "";
}

void WindowTestBase::SetUp() {
    // A skip in SetUp also keeps the test body from running, so tests may rely on env and xdotool
    // being set.
    if (display.env.empty()) GTEST_SKIP() << display.problem;
    xdotool = FindProgram("xdotool");
    ASSERT_FALSE(xdotool.empty()) << "xdotool is not installed";
    env = display.env;
    env.push_back("XDG_STATE_HOME=" + dir / "state");
}
