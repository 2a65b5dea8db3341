// The wiring refuses a scene that lacks what a behaviour needs, naming it, instead of leaving
// a field empty for the game to trip over later.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "tests/support/TestGame.h"

namespace {
std::string WiringError(void (*wire)(Scene&, const Content&)) {
    TestGame game;
    std::string error;
    game.Load([&](Scene& s) {
        try {
            wire(s, LoadContent());
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    });
    return error;
}
}  // namespace

TEST(Wiring, AMissingEntityOrControllerStopsTheWiringWithItsName) {
    EXPECT_NE(WiringError(WireTurn).find(names::roundCtrl), std::string::npos);
    EXPECT_NE(WiringError(WirePanels).find(names::settingsPanel), std::string::npos);
    EXPECT_NE(WiringError(WireMenu).find(names::music), std::string::npos);
}
