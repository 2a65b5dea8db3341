// The main menu's tree: the pieces waiting to pop in, the buttons, the tutorial box with its
// tick label, the fade screen, the pointer and the two menu sounds at their numbers.
#include "platform/Audio.h"
#include "tests/scenes/SceneFixture.h"

namespace {

class MenuSceneTree : public BuiltScene {
protected:
    void SetUp() override { Build(0); }
};

TEST_F(MenuSceneTree, PiecesWaitAtScaleZeroToPopIn) {
    Entity& background = Path(names::menuBackground);
    ASSERT_GE(background.childCount(), 4);
    for (Entity* piece : background.children()) EXPECT_EQ(piece->localScale.x, 0) << piece->name;
}

TEST_F(MenuSceneTree, ButtonsAndTheTutorialBoxCanBeHovered) {
    for (const char* path : {names::menuStart, names::menuQuit}) {
        EXPECT_NE(Path(path).Get<TriggerArea>(), nullptr) << path;
        EXPECT_NE(Path(path).Get<Group>(), nullptr) << path;
    }
    EXPECT_NE(Path(names::menuTick).Get<TriggerArea>(), nullptr);
    EXPECT_EQ(At(&Path(names::menuTick), {0, 0}).Get<Text>()->text, "");
    EXPECT_NE(Path(names::menuFade).Get<Group>(), nullptr);
    EXPECT_EQ(Path(names::pointer).tag, "mouse");
    EXPECT_NE(game.scene().FindTemplate(names::UIParticle), nullptr);
}

TEST_F(MenuSceneTree, TheMenuSoundsAreNumberOneAndTwo) {
    Entity& music = Path(names::music);
    ASSERT_EQ(music.childCount(), 3);
    EXPECT_EQ(At(&music, {1}).Get<AudioSource>()->clip, Audio::FindClip("menu.1"));
    EXPECT_EQ(At(&music, {2}).Get<AudioSource>()->clip, Audio::FindClip("menu.2"));
}

}  // namespace
