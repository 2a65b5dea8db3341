// The wiring refuses a scene that lacks what a behaviour needs, and the builders one whose parts
// stand out of their layout's order, naming it, instead of leaving a field empty or the wrong
// child for the game to trip over later.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/build/Builder.h"
#include "脚本/ChildParts.h"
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

TEST(Wiring, APartAddedOutOfItsLayoutsOrderStopsTheBuildWithItsName) {
    TestGame game;
    std::string error;
    game.Load([&](Scene& s) {
        build::Builder b(s, 1);
        Entity& clock = b.Node("钟", nullptr);
        build::AsPart(ClockPart::hand, b.Node("指针", &clock));
        try {
            build::AsPart(ClockPart::text, b.Node("文字", &clock));
            build::AsPart(TutorialPart::start, b.Node("开始", &clock));  // third, where its layout has the fourth
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    });
    EXPECT_NE(error.find("开始"), std::string::npos) << error;
}
