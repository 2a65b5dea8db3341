// A virtual X server for one test: Xvfb picks a free display itself and prints its number,
// so parallel tests never collide. The environment it gives runs the game silent on it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/Process.h"

/// The installed program of that name, or "".
std::string FindProgram(const std::string& name);

class VirtualDisplay {
public:
    /// Starts Xvfb; `env` stays empty when it is not installed or did not start.
    VirtualDisplay();
    /// DISPLAY and a silent audio driver.
    std::vector<std::string> env;
    std::string problem;  ///< why there is no display

private:
    std::unique_ptr<Child> m_server;
};

/// The id of the window `pid` shows, waiting for it; "" when none appeared.
std::string WindowOf(const Child& game, const std::vector<std::string>& env);

/// A test with a virtual display of its own and xdotool to act on it; the window runs' own
/// recordings go to the state folder in the test's folder.
class WindowTestBase : public ::testing::Test {
protected:
    void SetUp() override;

    VirtualDisplay display;
    std::string xdotool;
    TempDir dir;
    std::vector<std::string> env;
};
