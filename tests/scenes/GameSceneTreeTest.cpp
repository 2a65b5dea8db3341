// The game scene's tree: every entity the game finds by path or by child index is there with
// the components it is used through, the templates have the layout their behaviours read,
// and the scene's texts follow the language.
#include "platform/Audio.h"
#include "tests/scenes/SceneFixture.h"

namespace {

// Builds the game's scene and walks its tree, checking the shape and the starting state that other
// code relies on. Entities standing in the scene are reached by path, templates by name, and from
// either the tests go down by child index, so adding, removing or reordering children in the scene
// can fail a test though nothing is missing. Counts come from the loaded content where the scene
// is made from it and are plain numbers elsewhere. The language tests at the end build their own
// scene, since the language must be chosen before the build.
class GameSceneTree : public BuiltScene {
protected:
    // Scene 1 is the game; the menu's tests build scene 0. GoogleTest makes a new fixture for each
    // test, so no test sees what another changed.
    void SetUp() override { Build(1); }
};

// Looks each path up with Find and expects rather than asserts, so one run lists all the missing
// paths, not just the first.
TEST_F(GameSceneTree, EveryNamedPathExists) {
    for (const char* path : {names::camera,
                             names::languageCtrl,
                             names::music,
                             names::roundCtrl,
                             names::playerCtrl,
                             names::emotionCtrl,
                             names::cardCtrl,
                             names::attackSense,
                             names::handManager,
                             names::handCurve,
                             names::discardPoint,
                             names::clock,
                             names::characterBox,
                             names::grid,
                             names::desk,
                             names::eventCtrl,
                             names::pointer,
                             names::cardArrow,
                             names::canvasBackground,
                             names::cardSlot,
                             names::energy,
                             names::drawPile,
                             names::heart,
                             names::endButton,
                             names::pileButton,
                             names::deckButton,
                             names::settingsButton,
                             names::turnShow,
                             names::dayShow,
                             names::sleepTimeUI,
                             names::hurtPanel,
                             names::sleepPanel,
                             names::characterPanel,
                             names::deckPanel,
                             names::settingsPanel,
                             names::tutorial,
                             names::fade})
        EXPECT_NE(game.Find(path), nullptr) << path;
}

TEST_F(GameSceneTree, DisplaysHaveTheirPartsAtTheirIndexes) {
    EXPECT_EQ(At(&Path(names::clock), {0}).localRotation, 90);  // nine o'clock before the first turn
    EXPECT_NE(At(&Path(names::clock), {1}).Get<Text>(), nullptr);
    EXPECT_NE(At(&Path(names::desk), {0}).Get<SpriteRenderer>(), nullptr);
    EXPECT_NE(At(&Path(names::desk), {1}).Get<Text>(), nullptr);
    for (const char* counter : {names::energy, names::drawPile})
        EXPECT_NE(At(&Path(counter), {0}).Get<Text>(), nullptr) << counter;
    EXPECT_NE(At(&Path(names::heart), {0}).Get<Image>(), nullptr);
    EXPECT_NE(At(&Path(names::heart), {1}).Get<Text>(), nullptr);
    for (const char* banner : {names::turnShow, names::dayShow}) {
        EXPECT_TRUE(Path(banner).Get<Animator>()->clips.count("show")) << banner;
        EXPECT_NE(At(&Path(banner), {0}).Get<Text>(), nullptr) << banner;
    }
    Entity& end = Path(names::endButton);
    EXPECT_TRUE(end.Get<Animator>()->clips.count("startTurn"));
    EXPECT_TRUE(end.Get<Animator>()->clips.count("endTurn"));
    EXPECT_NE(end.Get<Group>(), nullptr);
    EXPECT_NE(end.Get<TriggerArea>(), nullptr);
    EXPECT_EQ(Path(names::characterBox).childCount(), 2);
    // Both layers of the fade start transparent; a layer left opaque here would be part of the
    // scene's opening look.
    for (int i : {0, 1}) EXPECT_EQ(At(&Path(names::fade), {i}).Get<Group>()->alpha, 0);
}

TEST_F(GameSceneTree, TheSleepPanelHoldsTheMorningAndTheComposition) {
    Entity& panel = Path(names::sleepPanel);
    EXPECT_NE(panel.Get<Image>(), nullptr);
    // The indexes are read downwards, one level for each number: this is five levels below the
    // panel.
    EXPECT_EQ(At(&panel, {0, 0, 0, 0, 0}).childCount(), 12);
    EXPECT_NE(At(&panel, {0, 1}).Get<Group>(), nullptr);
    EXPECT_NE(At(&panel, {0, 4}).Get<Text>(), nullptr);
    Entity& area = At(&panel, {1});
    // Seven is the one child at index 0, which holds three of its own, and the six labels at 1 to
    // 6.
    EXPECT_EQ(area.childCount(), 7);
    EXPECT_EQ(At(&area, {0}).childCount(), 3);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(At(&area, {i}).Get<Group>()->alpha, 0) << "label " << i;
    for (int i : {2, 3}) {
        EXPECT_EQ(At(&panel, {i}).Get<Group>()->alpha, 0);
        // Being transparent and taking no pointer are separate states, set on separate components,
        // so both are checked: alpha 0 alone says nothing about the trigger area.
        EXPECT_FALSE(At(&panel, {i}).Get<TriggerArea>()->enabled);
    }
}

TEST_F(GameSceneTree, PanelsOfferTheirSlots) {
    EXPECT_EQ(At(&Path(names::characterPanel), {0, 0}).childCount(), 3);
    // The deck view makes its slots as it opens, as many as the deck holds.
    Entity& deck = Path(names::deckPanel);
    EXPECT_FALSE(At(&deck, {1}).Get<TriggerArea>()->enabled);
    Entity& settings = Path(names::settingsPanel);
    // This panel is closed by its scale, not by being inactive as the tutorial is, so its path and
    // components are there while it is shut.
    EXPECT_EQ(settings.localScale.x, 0);
    EXPECT_NE(settings.GetInChildren<Slider>(), nullptr);
}

TEST_F(GameSceneTree, TheTutorialWaitsClosedOnItsFirstPage) {
    Entity& panel = Path(names::tutorial);
    EXPECT_FALSE(panel.activeSelf());
    Entity& pages = At(&panel, {0});
    // One page for each tutorial entry of the content. It asserts, as the checks below go into
    // page 0.
    ASSERT_EQ(pages.childCount(), static_cast<int>(content().tutorial.size()));
    // Exactly one page shows, the first; the others lie at alpha 0.
    for (int i = 0; i < pages.childCount(); ++i) EXPECT_EQ(At(&pages, {i}).Get<Group>()->alpha, i == 0 ? 1 : 0);
    for (int i : {0, 1}) EXPECT_EQ(At(&pages, {0, i}).Get<Group>()->alpha, 0) << "revealed by the opening";
    EXPECT_FLOAT_EQ(At(&panel, {2}).Get<Group>()->alpha, 0.3f);
    EXPECT_EQ(At(&panel, {3}).Get<Group>()->alpha, 0);
    EXPECT_FALSE(At(&panel, {3}).Get<TriggerArea>()->enabled);
}

TEST_F(GameSceneTree, TheGridHasItsTilesInTileOrder) {
    Entity& grid = Path(names::grid);
    const auto& tiles = content().player.tiles;
    // Must hold before the loop, which uses one index for both the grid's children and the
    // content's tiles: with more children than tiles it would read past the end.
    ASSERT_EQ(grid.childCount(), static_cast<int>(tiles.size()));
    for (int i = 0; i < grid.childCount(); ++i) {
        Entity& tile = At(&grid, {i});
        EXPECT_EQ(tile.tag, "ground");
        EXPECT_NE(tile.Get<TriggerArea>(), nullptr);
        EXPECT_EQ(tile.position().xy(), tiles[i].position);
    }
}

TEST_F(GameSceneTree, TheHandCurveEndsWhereTheHandLayoutExpects) {
    const auto& knots = Path(names::handCurve).Get<Spline>()->knots;
    // Asserted because the knots are then read by index, up to 2.
    ASSERT_EQ(knots.size(), 3u);
    EXPECT_EQ(knots[0].position, (Vec3{-6, -5.5f, 0}));
    EXPECT_EQ(knots[2].position, (Vec3{6, -5.5f, 0}));
    // With the ends at x -6 and 6 on one height, a middle knot at x 0 keeps the hand centred. Its
    // height is not pinned here.
    EXPECT_EQ(knots[1].position.x, 0);
}

TEST_F(GameSceneTree, TheMusicHoldsTheNumberedSoundsInOrder) {
    Entity& music = Path(names::music);
    ASSERT_EQ(music.childCount(), 25);
    for (int n = 0; n < 25; ++n) {
        auto* source = At(&music, {n}).Get<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->clip, Audio::FindClip("sound." + std::to_string(n))) << "sound " << n;
        // Checked both ways: 18, 19, 20 and 21 must loop, and the others, such as 17 and 22, must
        // not.
        EXPECT_EQ(source->loop, n >= 18 && n <= 21) << "sound " << n;
    }
}

TEST_F(GameSceneTree, CardTemplatesHaveTheCardLayout) {
    // The custom card, the content's cards and the card enchantments are gathered in one list and
    // held to the same layout, so a new content entry is covered without touching the test.
    std::vector<std::string> cards{names::customCard};
    for (const auto& c : content().cards) cards.push_back(names::Card(c));
    for (const auto& e : content().enchantments.cardEnchantment) cards.push_back(names::Enchantment(e));
    for (const auto& name : cards) {
        Entity& card = Template(name);
        EXPECT_EQ(card.tag, "card") << name;
        EXPECT_NE(card.Get<TriggerArea>(), nullptr) << name;
        EXPECT_NE(card.Get<SpriteRenderer>(), nullptr) << name;
        // Exactly four, so an extra child fails as well as a missing one; the checks below use
        // indexes 0 to 3.
        ASSERT_EQ(card.childCount(), 4) << name;
        EXPECT_NE(At(&card, {0}).Get<Text>(), nullptr) << name;
        EXPECT_NE(At(&card, {1}).Get<Text>(), nullptr) << name;
        EXPECT_NE(At(&card, {2}).Get<SpriteRenderer>(), nullptr) << name;
        EXPECT_NE(At(&card, {2, 0}).Get<Text>(), nullptr) << name;
        EXPECT_NE(At(&card, {3}).Get<SpriteRenderer>(), nullptr) << name;
    }
}

TEST_F(GameSceneTree, EmotionTemplatesHaveTheUnitLayout) {
    for (const auto& emotion : content().emotions) {
        Entity& unit = Template(names::Emotion(emotion.kind));
        EXPECT_NE(unit.Get<TriggerArea>(), nullptr);
        // The unit's animator sits on its first child, while the information card below has its
        // own on the root.
        EXPECT_TRUE(At(&unit, {0}).Get<Animator>()->clips.count("show"));
        EXPECT_NE(At(&unit, {0}).Get<SpriteRenderer>(), nullptr);
        EXPECT_NE(At(&unit, {1, 0}).Get<Text>(), nullptr);
        // Its information card shows at one and a half times a card's hand size in the slot.
        Entity& info = Template(names::EmotionInfo(emotion.kind));
        // The product of the two scales is what counts: were the slot's 0.5, the card's own would
        // have to be 3. Changing either alone breaks it.
        EXPECT_FLOAT_EQ(info.localScale.x * Path(names::cardSlot).lossyScale().x, 1.5f);
        EXPECT_TRUE(info.Get<Animator>()->clips.count("show"));
    }
}

TEST_F(GameSceneTree, EventTemplatesAreNamedAndLaidOutForTheEvent) {
    for (const auto& data : content().events) {
        Entity& e = Template(names::Event(data));
        EXPECT_NE(e.Get<Group>(), nullptr);
        EXPECT_NE(At(&e, {0}).Get<Image>(), nullptr);
        EXPECT_NE(At(&e, {0}).Get<Group>(), nullptr);
        EXPECT_NE(At(&e, {1}).Get<Text>(), nullptr);
        // Children 2 and 3 share one layout, and both start switched off with an empty fill.
        for (int i : {2, 3}) {
            EXPECT_FALSE(At(&e, {i}).Get<TriggerArea>()->enabled) << data.id;
            EXPECT_EQ(At(&e, {i, 1}).Get<Image>()->fillAmount, 0) << data.id;
            EXPECT_NE(At(&e, {i, 2}).Get<SpriteRenderer>(), nullptr) << data.id;
        }
    }
}

TEST_F(GameSceneTree, EveryCompanionAndEverySmallTemplateIsThere) {
    for (const auto& c : content().characters) {
        // One number names two templates for each companion, this one and the card below.
        EXPECT_NE(Template(names::Character(c.characterNum)).Get<TriggerArea>(), nullptr);
        Entity& card = Template(names::CharacterShow(c.characterNum));
        EXPECT_NE(At(&card, {3}).Get<SpriteRenderer>(), nullptr);
        EXPECT_TRUE(card.Get<Animator>()->clips.count("show"));
    }
    for (const char* name : {names::addNumber, names::posHurtNumber, names::nagHurtNumber})
        EXPECT_NE(Template(name).Get<Text>(), nullptr) << name;
    for (const char* name : {names::emoLock, names::deathBone})
        EXPECT_NE(At(&Template(name), {0}).Get<Text>(), nullptr) << name;
    for (const char* name : {names::emoParticle, names::hurtParticle, names::UIParticle, names::exciedBoomParticle})
        EXPECT_NE(Template(name).Get<Particles>(), nullptr) << name;
    for (const char* name : {names::posHeartBullet, names::nagHeartBullet, names::anixousShadow, names::cardLight,
                             names::arrowNode, names::arrowHead})
        EXPECT_NE(Template(name).Get<SpriteRenderer>(), nullptr) << name;
    // The edge's sprite is there from the start but fully transparent.
    EXPECT_EQ(At(&Template(names::edge), {0}).Get<SpriteRenderer>()->colour.a, 0);
}

struct LanguageCase {
    bool english;
    std::string endTurn;
};

// Has no SetUp that builds, unlike the fixture above: the parameter decides the language, so the
// test body builds.
class SceneLanguage : public BuiltScene, public testing::WithParamInterface<LanguageCase> {};

TEST_P(SceneLanguage, SceneTextsShowTheRunsLanguage) {
    Build(1, GetParam().english);
    // The label is read after one frame has run, so text set during that frame counts too.
    game.Frames(1);
    EXPECT_EQ(At(&Path(names::endButton), {0}).Get<Text>()->text, GetParam().endTurn);
}

// Each case runs as a test of its own, numbered from 0: Chinese is 0, English 1. The label must
// match to the letter.
INSTANTIATE_TEST_SUITE_P(Languages, SceneLanguage,
                         testing::Values(LanguageCase{false, "结束回合"}, LanguageCase{true, "End Turn"}));

}  // namespace
