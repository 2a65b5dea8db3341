// Characters: the nine bonuses through one table, the two slots, the detail card under the
// pointer, the choice panel's cards and their glow on screen, one pick only, however fast the
// player is, and nothing of the offer left behind by a pick made while the cards still come.
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "platform/Components.h"
#include "scenes/SceneNames.h"
#include "tests/events/EventScene.h"
#include "脚本/Character.h"
#include "脚本/CharacterShow.h"
#include "脚本/HandManager.h"

class Characters : public EventScene {
protected:
    Entity& CharacterTemplate(int n) { return *game.scene().FindTemplate(names::Character(n)); }
    Entity& Join(int n) { return *Character::Join(CharacterTemplate(n), {6, 1.5f, 0}); }
    Entity& Slot(int i) { return *cards().characterBox->GetChild(i); }
    /// Opens the panel and lets its three cards appear.
    std::vector<Ref<Entity>> OpenChoice() {
        cards().InsCharacterChoose();
        game.Seconds(1.2f);
        return cards().choiceList;
    }
};

TEST_F(Characters, EachNumberGivesItsOwnBonusWhenTheCharacterIsMade) {
    Open();
    PlayerCtrl& p = player();
    const std::function<bool()> gained[] = {
        [&] { return p.haveSuperHappy; }, [&] { return p.haveSuperExcited; }, [&] { return p.haveSuperBrave; },
        [&] { return p.haveSuperProud; }, [&] { return p.haveAddBuff; },      [&] { return p.haveCardDamage; },
        [&] { return p.haveEmoCreat; },
    };
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const int drawNum = p.drawNum, maxEnergy = p.maxEnergy;
        const std::function<bool()> flag = n <= 7 ? gained[n - 1] : [] { return false; };
        Behaviour::Instantiate(CharacterTemplate(n), Vec3{-9, -3, 0});
        EXPECT_EQ(flag(), n <= 7) << "inside the clone";
        EXPECT_EQ(p.drawNum, drawNum + (n == 8 ? 2 : 0));
        EXPECT_EQ(p.maxEnergy, maxEnergy + (n == 9 ? 1 : 0));
    }
}

TEST_F(Characters, TwoWithTheEnergyBonusRaiseTheEnergyByTwoFromTheFirstSlotOn) {
    Open();
    const int maxEnergy = player().maxEnergy;
    Entity& first = Join(9);
    Entity& second = Join(9);
    EXPECT_EQ(first.parent(), &Slot(0));
    EXPECT_EQ(second.parent(), &Slot(1));
    EXPECT_EQ(Character::Join(CharacterTemplate(1), {}), nullptr) << "both slots are taken";
    game.Seconds(1);
    EXPECT_EQ(player().maxEnergy, maxEnergy + 2);
    EXPECT_FALSE(player().haveSuperHappy);
    EXPECT_NEAR(first.position().x, Slot(0).position().x, 1e-3f);
    EXPECT_NEAR(second.localScale.x, 1, 1e-4f);
}

TEST_F(Characters, RestingOnACharacterShowsItsDetailCardUnlessTheCardSlotIsTaken) {
    Open();
    mouse().entity().tag = "mouse";
    mouse().isOnUI = false;
    Entity& character = Join(3);
    game.Seconds(1);
    Entity& cardSlot = *game.Find("Canvas/操作/卡牌位置");
    const Vec3 at = character.position();
    game.Move(at.x, at.y);
    game.Frames(1);
    game.UntilFixedStep();
    ASSERT_EQ(cardSlot.childCount(), 1);
    EXPECT_TRUE(cardSlot.GetChild(0)->Get<CharacterShow>()->isShow);
    EXPECT_TRUE(character.Get<Character>()->isOn);
    game.Move(0, -5.5f);
    game.Frames(1);
    game.UntilFixedStep();
    game.Frames(1);
    EXPECT_EQ(cardSlot.childCount(), 0) << "the detail card goes with the pointer";

    Behaviour::Instantiate(*game.scene().FindTemplate("emotionInfo.sad"), &cardSlot);
    game.Move(at.x, at.y);
    game.Frames(1);
    game.UntilFixedStep();
    game.Seconds(0.3f);
    EXPECT_EQ(cardSlot.childCount(), 1) << "the card already there stays alone";
    EXPECT_NEAR(character.localScale.x, 1.1f, 1e-3f);
}

TEST_F(Characters, TheChoicePanelOffersThreeLitCardsInPanelMode) {
    Open();
    const std::vector<Ref<Entity>> offered = OpenChoice();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_FLOAT_EQ(cards().characterPanel->Get<Group>()->alpha, 1);
    EXPECT_EQ(mouse().entity().tag, "mouse1");
    for (int i = 0; i < 3; ++i) {
        Entity& card = *offered[i];
        EXPECT_EQ(card.parent(), cards().characterPanel->GetChild(0)->GetChild(0)->GetChild(i));
        EXPECT_NEAR(card.localScale.x, 200, 1e-3f);
        EXPECT_EQ(card.Get<SpriteRenderer>()->sortingOrder, 110);
        Entity& light = *card.GetChild(card.childCount() - 1);
        EXPECT_EQ(light.name, "cardLight(Clone)");
        EXPECT_EQ(light.GetInChildren<SpriteRenderer>()->sortingOrder, 100);
        EXPECT_EQ(card.GetChild(0)->Get<Text>()->sortingOrder, 112);
    }
}

/// Screen height of a 16:9 screenshot.
class ChoiceGlow : public Characters, public testing::WithParamInterface<int> {
protected:
    struct Shot {
        explicit Shot(TestGame& game) {
            // Named for the process: ctest runs the screen sizes side by side.
            const std::string name = "moodweek-glow-" + std::to_string(getpid()) + ".png";
            const std::string path = (std::filesystem::temp_directory_path() / name).string();
            EXPECT_TRUE(game.engine().Screenshot(path));
            png = cairo_image_surface_create_from_png(path.c_str());
            std::filesystem::remove(path);
        }
        ~Shot() { cairo_surface_destroy(png); }
        Shot(const Shot&) = delete;
        Shot& operator=(const Shot&) = delete;
        /// Red, green and blue of the pixel at a screen point.
        std::array<int, 3> At(Vec2 pixel) const {
            cairo_surface_flush(png);
            const unsigned char* p = cairo_image_surface_get_data(png) +
                                     static_cast<int>(pixel.y) * cairo_image_surface_get_stride(png) +
                                     static_cast<int>(pixel.x) * 4;
            return {p[2], p[1], p[0]};  // ARGB32, little-endian
        }
        cairo_surface_t* png;
    };
};

TEST_P(ChoiceGlow, ShowsClearlyAroundEachCardOnThePanel) {
    Open();
    const Vec2 screen{GetParam() * 16.f / 9, static_cast<float>(GetParam())};
    game.backend().SetScreenSize(screen);
    const std::vector<Ref<Entity>> offered = OpenChoice();
    game.Seconds(3);  // faded in
    ASSERT_EQ(offered.size(), 3u);
    const Camera& camera = *game.Find("Main Camera")->Get<Camera>();
    std::vector<Vec2> around;  // beside each card and over its top edge, on the panel
    for (const Ref<Entity>& card : offered) {
        const Vec3 at = card->position();
        const Vec2 half = card->Get<SpriteRenderer>()->size * card->lossyScale().x / 2;
        for (Vec2 p :
             {Vec2{at.x - half.x - 0.3f, at.y}, Vec2{at.x + half.x + 0.3f, at.y}, Vec2{at.x, at.y + half.y + 0.15f}})
            around.push_back(camera.WorldToScreen(p, screen));
    }
    const Shot lit(game);
    for (const Ref<Entity>& card : offered)
        card->GetChild(card->childCount() - 1)->Get<SpriteRenderer>()->colour.a = 0;  // its glow
    const Shot unlit(game);
    for (Vec2 p : around) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const auto a = lit.At(p), b = unlit.At(p);
        // A warm glow on the pale panel: as bright, and a good deal less blue.
        EXPECT_GT(b[2] - a[2], 60) << "the glow barely shows";
        EXPECT_GE(a[0], b[0] - 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChoiceGlow, testing::Values(720, 1080));

TEST_F(Characters, APickWithBothSlotsTakenChangesNothingAndTheTurnStarts) {
    Open();
    Entity& first = Join(1);
    Entity& second = Join(2);
    const std::vector<Ref<Entity>> offered = OpenChoice();
    Choose(*offered[0]);
    game.Seconds(2);
    EXPECT_EQ(Slot(0).childCount(), 1);
    EXPECT_EQ(Slot(1).childCount(), 1);
    EXPECT_EQ(Slot(0).GetChild(0), &first);
    EXPECT_EQ(Slot(1).GetChild(0), &second);
    EXPECT_EQ(round().turnNum, 1);
    EXPECT_FLOAT_EQ(cards().characterPanel->Get<Group>()->alpha, 0);
}

TEST_F(Characters, ThePickedCompanionsDrawAndEnergyServeTheTurnThePickStarts) {
    for (int n : {8, 9}) {
        SCOPED_TRACE(n);
        Open();
        std::erase_if(cards().characterList, [&](const Ref<Entity>& card) {
            return card->Get<CharacterShow>()->character != &CharacterTemplate(n);
        });
        const int drawNum = player().drawNum, maxEnergy = player().maxEnergy;
        const std::vector<Ref<Entity>> offered = OpenChoice();
        ASSERT_EQ(offered.size(), 1u);
        Choose(*offered[0]);
        game.Seconds(4);
        EXPECT_EQ(round().turnNum, 1);
        EXPECT_EQ(static_cast<int>(HandManager::Instance()->handCard.size()), drawNum + (n == 8 ? 2 : 0));
        EXPECT_EQ(player().energy, maxEnergy + (n == 9 ? 1 : 0));
    }
}

class SecondPick : public Characters, public testing::WithParamInterface<bool> {};

TEST_P(SecondPick, IsRefusedWhileTheFirstRunsSoOneCharacterJoinsAndTheTurnStartsOnce) {
    const bool touch = GetParam();
    Open(false, touch);
    const std::vector<Ref<Entity>> offered = OpenChoice();
    ASSERT_EQ(offered.size(), 3u);
    // The last card first: its pick removes the others from the last on, so a second pick of
    // the first card would have time to remove it in turn.
    const Ref<Entity> chosen = offered[2]->Get<CharacterShow>()->character;
    const Vec3 first = offered[2]->position(), second = offered[0]->position();
    if (touch) {
        // On touch resting is picking: the finger slides on to another card.
        game.Touch(first.x, first.y);
        game.Frames(3);
        game.Move(second.x, second.y);
        game.Frames(3);
        game.Lift();
    } else {
        game.Click(first.x, first.y);
        game.Click(second.x, second.y);
    }
    game.Seconds(3);
    EXPECT_EQ(Slot(0).childCount(), 1);
    EXPECT_EQ(Slot(1).childCount(), 0) << "exactly one character";
    ASSERT_EQ(Slot(0).childCount(), 1);
    EXPECT_EQ(Slot(0).GetChild(0)->name, chosen->name + "(Clone)");
    EXPECT_EQ(round().turnNum, 1) << "the turn starts, and once";
    EXPECT_EQ(mouse().entity().tag, "mouse");
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, SecondPick, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

/// Touch or mouse, and how many cards of the offer have come when the first is picked: one
/// (the others are still to come) or all three (the last still growing in).
class EarlyPick : public Characters, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    Entity& PanelSlot(int i) { return *cards().characterPanel->GetChild(0)->GetChild(0)->GetChild(i); }
    /// The pointer brought over a point and rested there; on touch the finger is then lifted.
    void Hover(Vec3 at) {
        if (m_touch) game.Touch(at.x, at.y);
        game.Move(at.x, at.y);
        game.Frames(1);
        game.UntilFixedStep();
        game.Seconds(0.3f);
        if (m_touch) game.Lift();
    }
    struct Seen {
        Ref<Entity> card;
        float lastScale = 0;  ///< its scale in the last frame it was there
    };
    /// Notes every choice card standing in a slot of the panel, listed on offer or not, and
    /// keeps the scale of each one still there.
    void Collect(std::vector<Seen>& seen) {
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < PanelSlot(i).childCount(); ++c) {
                Entity& card = *PanelSlot(i).GetChild(c);
                auto known = [&](const Seen& s) { return s.card.Get() == &card; };
                if (card.Get<CharacterShow>() && std::none_of(seen.begin(), seen.end(), known))
                    seen.push_back({card.ref()});
            }
        for (Seen& s : seen)
            if (s.card) s.lastScale = s.card->localScale.x;
    }
};

TEST_P(EarlyPick, BeforeTheLastCardHasAppearedLeavesNoCardOfTheOfferLive) {
    const auto [touch, comeAtPick] = GetParam();
    Open(false, touch);
    cards().InsCharacterChoose();
    for (int i = 0; i < 120 && static_cast<int>(cards().choiceList.size()) < comeAtPick; ++i) game.Frames(1);
    // At once: the card that has just come is still growing in, and any others are to come.
    ASSERT_EQ(static_cast<int>(cards().choiceList.size()), comeAtPick);
    const Ref<Entity> picked = cards().choiceList[0];
    Tap(picked->position());

    std::vector<Seen> seen;
    for (int i = 0; i < 60 * 3; ++i) {
        Collect(seen);
        game.Frames(1);
    }
    EXPECT_EQ(Slot(0).childCount() + Slot(1).childCount(), 1) << "exactly one character";
    EXPECT_EQ(round().turnNum, 1) << "the turn starts, and once";
    // The pick shrinks every other card the same way, the last come, still growing in, too.
    const Seen& last = seen.back();
    for (const Seen& s : seen) {
        EXPECT_TRUE(!s.card || !s.card->activeInHierarchy() || !s.card->Get<TriggerArea>()->enabled) << s.card->name;
        if (s.card.id() != picked.id()) {
            EXPECT_NEAR(s.lastScale, last.lastScale, 0.5f) << "card " << &s - seen.data();
        }
    }

    // A later event puts the pointer back into panel mode over the hidden panel.
    Show(1, 1);
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        const int sounds = plays(2);
        Hover(PanelSlot(i).position());
        EXPECT_EQ(plays(2), sounds) << "nothing under the pointer answers";
        EXPECT_EQ(PanelSlot(i).childCount(), 0);
    }
    EXPECT_EQ(Slot(0).childCount() + Slot(1).childCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, EarlyPick, testing::Combine(testing::Bool(), testing::Values(1, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Touch" : "Mouse") + "With" +
                                    std::to_string(std::get<1>(info.param)) + "Come";
                         });

TEST_F(Characters, ARandomCharacterIsDrawnOnceAndDroppedWhenBothSlotsAreTaken) {
    Open();
    const std::size_t available = cards().characterList.size();
    for (int i = 0; i < 3; ++i) round().InsRandomCharacter();
    game.Frames(1);
    EXPECT_EQ(Slot(0).childCount(), 1);
    EXPECT_EQ(Slot(1).childCount(), 1);
    EXPECT_EQ(cards().characterList.size(), available - 3) << "the third is dropped, not kept";
    cards().characterList.clear();
    round().InsRandomCharacter();
    EXPECT_EQ(plays(13), 4);
}

TEST(RandomDistinctItems, GivesUpToTheNumberAskedDistinctByPosition) {
    TestGame game;
    struct Case {
        int size, number, expected;
    };
    for (Case c : {Case{5, 3, 3}, Case{2, 3, 2}, Case{0, 3, 0}, Case{4, 0, 0}}) {
        std::vector<int> source(c.size);
        for (int i = 0; i < c.size; ++i) source[i] = i;
        std::vector<int> got = CardCtrl::GetRandomDistinctItems(source, c.number);
        ASSERT_EQ(static_cast<int>(got.size()), c.expected);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(std::unique(got.begin(), got.end()), got.end());
        if (c.size == 2) {
            EXPECT_EQ(got, source);
        }
    }
}
