// The draw list: what is drawn, in which order, with which alpha; the hash; and the
// topmost on-screen click target under groups that do or do not block clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/Components.h"
#include "platform/DrawList.h"
#include "platform/Tween.h"
#include "platform/draw/Pictures.h"
#include "tests/support/TestGame.h"

namespace {
// Builds small scenes in code and checks the draw list, the click target or the screenshot that
// the engine makes of them. SetUp registers a sprite of 1 by 1 world units with an empty painter
// and loads a scene holding just a camera. Picture adds an entity showing that sprite, and List
// collects a new draw list from the scene as it stands, so a test changes something, calls List
// again and compares.
struct Drawing : ::testing::Test {
    TestGame game;
    Sprite square;
    void SetUp() override {
        square = Pictures::Register("test-square", 8, 8, {1, 1}, [](cairo_t*, int, int) {});
        game.Load([](Scene& s) { s.Create("Main Camera").Add<Camera>(); });
    }
    SpriteRenderer& Picture(const std::string& name, Entity* parent = nullptr) {
        auto& r = game.scene().Create(name, parent).Add<SpriteRenderer>();
        r.sprite = square;
        return r;
    }
    DrawList List() {
        DrawList list;
        game.scene().CollectDraw(list);
        return list;
    }
};
}  // namespace

TEST_F(Drawing, OrderIsLayerThenSortingOrderThenTree) {
    Picture("a").sortingOrder = 5;
    Picture("b").layer = SortLayer::Background;
    Picture("c").sortingOrder = 5;
    auto& text = game.scene().Create("d").Add<Text>();
    text.text = "<color=#ff0000>hi</color>";
    text.layer = SortLayer::Background;
    // Puts the text after b within the background. Both still come before a and c, because the
    // layer is compared before the order.
    text.sortingOrder = 1;
    const DrawList list = List();
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Picture);  // b
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);     // d
    EXPECT_EQ(list.texts.at(list.items[1].text).text, "<color=#ff0000>hi</color>");
    // The positions are only labels: a picture item does not carry its entity's name, so x tells
    // which of the two it came from.
    game.scene().Find("a")->localPosition = {1, 0, 0};
    game.scene().Find("c")->localPosition = {2, 0, 0};
    const DrawList again = List();
    EXPECT_FLOAT_EQ(again.items[2].position.x, 1);  // a before c: same order, tree decides
    EXPECT_FLOAT_EQ(again.items[3].position.x, 2);
}

TEST_F(Drawing, SizeRotationAlphaAndWhatIsLeftOut) {
    Entity& panel = game.scene().Create("panel");
    panel.Add<Group>().alpha = 0.5f;
    panel.localScale = {2, 3, 1};
    panel.localRotation = 30;
    auto& r = Picture("child", &panel);
    r.colour.a = 0.5f;
    r.flashAmount = 0.25f;
    Picture("off", &panel).enabled = false;
    Picture("hidden").entity().SetActive(false);
    game.scene().Create("no sprite").Add<SpriteRenderer>();
    auto& sized = Picture("sized");
    sized.size = {4, 1};
    const DrawList list = List();
    // Only "child" and "sized" remain. A disabled renderer, an inactive entity and a renderer
    // without a sprite each add no item.
    ASSERT_EQ(list.items.size(), 2u);
    const DrawItem& d = list.items[0];
    // The 1 by 1 sprite takes the panel's scale, which gives 2 by 3.
    EXPECT_EQ(d.size, (Vec2{2, 3}));
    EXPECT_FLOAT_EQ(d.rotation, 30);
    // The group's alpha times the picture's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(d.colour.a, 0.25f);
    EXPECT_FLOAT_EQ(d.flash, 0.25f);
    // A size set on the renderer replaces the sprite's 1 by 1.
    EXPECT_EQ(list.items[1].size, (Vec2{4, 1}));
}

TEST_F(Drawing, HashChangesWithWhatIsShownAndOnlyThen) {
    Picture("a");
    const auto first = List().Hash();
    EXPECT_EQ(List().Hash(), first);
    game.scene().Find("a")->localPosition.x = 0.001f;
    EXPECT_NE(List().Hash(), first);
}

TEST_F(Drawing, WhatIsSoonShownIsListedAheadAtTheSizesItWillBeDrawnAt) {
    // A card growing under the pointer, with its text, and a shrinking one that adds nothing new.
    Entity& card = Picture("card").entity();
    card.localScale = {1.3f, 1.3f, 1};
    Entity& title = game.scene().Create("title", &card);
    title.localScale = {0.7f, 0.7f, 1};
    title.Add<Text>().text = "Title";
    Picture("hidden part", &card).entity().SetActive(false);
    Entity& leaving = Picture("leaving").entity();
    // An option revealed later, and one that is merely off.
    Entity& option = Picture("option").entity();
    option.Add<ShownSoon>();
    option.SetActive(false);
    Picture("off").entity().SetActive(false);
    game.Frames(1);
    // The card ends at a scale of 1.95, and its title at 0.7 of that, about 1.365. Both are sizes
    // not yet on screen, so both belong in the list of what is ahead.
    TweenScale(card, 1.5f * 1.3f, 0.2f);
    TweenScale(leaving, 0, 0.3f);
    game.Frames(1);
    const DrawList soon = List();
    // 60 frames are 1 s, longer than either tween, so the next list shows the final sizes.
    game.Frames(60);
    option.SetActive(true);
    const DrawList shown = List();
    // Reduces items to text and size. Each item's text index is only valid in the list it came
    // from, so that list is passed along with the items.
    auto sizes = [](const DrawList& list, const std::vector<DrawItem>& items) {
        std::vector<std::pair<std::string, Vec2>> out;
        for (const DrawItem& d : items)
            out.emplace_back(d.kind == DrawItem::Kind::Text ? list.texts[d.text].text : "", d.size);
        return out;
    };
    // Sizes to the bit, so the window paints what it will be asked for.
    const auto ahead = sizes(soon, soon.ahead), drawn = sizes(shown, shown.items);
    ASSERT_EQ(ahead.size(), 3u) << "the card, its text and the option";
    for (const auto& [text, size] : ahead) {
        SCOPED_TRACE(text);
        // Looks one way only: what was announced must be drawn, while the drawn list may hold
        // more, such as pictures that never changed size.
        EXPECT_NE(std::find_if(
                      drawn.begin(), drawn.end(),
                      [&](const auto& d) { return d.first == text && d.second.x == size.x && d.second.y == size.y; }),
                  drawn.end());
    }
    EXPECT_TRUE(shown.ahead.empty()) << "nothing on its way once all is where it goes";
}

TEST_F(Drawing, ParticlesBurstOnStartAndFade) {
    Entity& e = game.scene().Create("burst");
    auto& p = e.Add<Particles>();
    p.sprite = square;
    p.count = 5;
    p.lifetime = 0.5f;
    game.Frames(1);
    EXPECT_EQ(List().items.size(), 5u);
    // The burst came in the first frame, and 30 more frames of 1/60 s make up its whole 0.5 s
    // lifetime.
    game.Frames(30);
    EXPECT_TRUE(p.live().empty());
    EXPECT_TRUE(List().items.empty());
}

TEST_F(Drawing, TopmostClickTargetRespectsDrawOrderAndGroupsThatLetClicksThrough) {
    auto& button = Picture("button");
    button.raycastTarget = true;
    Picture("decoration").sortingOrder = 9;  // not a click target
    EXPECT_EQ(game.scene().TopmostClickTarget({0.2f, 0.2f}), &button.entity());
    // The button reaches from -0.5 to 0.5 on each axis, so 0.2 was a hit and 0.6 is a miss.
    EXPECT_EQ(game.scene().TopmostClickTarget({0.6f, 0}), nullptr);

    Entity& fade = game.scene().Create("fade");
    auto& group = fade.Add<Group>();
    auto& cover = fade.Add<Image>();
    cover.sprite = square;
    cover.size = {30, 20};
    EXPECT_EQ(game.scene().TopmostClickTarget({0, 0}), &fade);
    // The group sits on the same entity as the cover, so its flag applies to that image too and
    // the search goes on to the button beneath.
    group.blocksRaycasts = false;
    EXPECT_EQ(game.scene().TopmostClickTarget({0, 0}), &button.entity());
    group.blocksRaycasts = true;
    // The group blocks again, but the cover now lies behind the button, and the topmost target
    // wins.
    cover.layer = SortLayer::Background;
    EXPECT_EQ(game.scene().TopmostClickTarget({0, 0}), &button.entity());
}

TEST_F(Drawing, ScreenshotWritesAPictureOfTheScreen) {
    Picture("a");
    const std::string path = ::testing::TempDir() + "mw-shot.png";
    ASSERT_TRUE(game.engine().Screenshot(path));
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file starts with one non-text byte followed by these three letters, hence the skipped
    // first character.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(path.c_str());
}
