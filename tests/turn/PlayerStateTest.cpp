// The player's deck split, the refill of the draw pile, and the per-frame displays.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/turn/TurnFixture.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/HandManager.h"

namespace {
// Builds a card with just the two flags these tests depend on: whether it is aimed, which decides
// the deck half, and whether it is consumed, which decides the refill.
Entity& Card(Scene& s, const std::string& name, bool isArrow = false, bool consumed = false) {
    Entity& card = s.CreateTemplate(name);
    auto& base = card.Add<CardBase>();
    base.isArrow = isArrow;
    base._isConsume = consumed;
    return card;
}

std::vector<std::string> Names(const std::vector<Ref<Entity>>& list) {
    std::vector<std::string> names;
    for (const Ref<Entity>& e : list) names.push_back(e->name);
    return names;
}
}  // namespace

TEST(PlayerDeck, TheStartingDeckIsSplitByAimInItsOrder) {
    // The cards are put in by the setup callback because the decks are already expected to be
    // filled when the fixture is ready.
    TurnFixture f(true, true, [](Scene& s) {
        auto& cards = *s.Find("CardCtrl")->Get<CardCtrl>();
        for (auto [name, arrow] : {std::pair{"a", true}, {"b", false}, {"c", true}, {"d", false}})
            cards.startCard.push_back(&Card(s, name, arrow));
    });
    PlayerCtrl& player = f.player();
    EXPECT_EQ(Names(player.deck), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Names(player.deckArrow), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Names(player.deckNoArrow), (std::vector<std::string>{"b", "d"}));
    // Splitting the deck does not fill the draw pile; that is left to ResetDeck.
    EXPECT_TRUE(player.haveCard.empty());
}

// The quarter second is shared out among the cards: 0.25 / 10 = 0.025 s apart, so card i is due at
// i × 0.025 s and the tenth at 0.225 s.
TEST(PlayerDeck, ATenCardRefillTakesAQuarterSecondInDeckOrder) {
    TurnFixture f;
    std::vector<std::string> order;
    for (int i = 0; i < 10; ++i) {
        order.push_back("card" + std::to_string(i));
        f.player().deck.push_back(&Card(f.game.scene(), order.back()));
    }
    // Without this frame the refill would still work with the card count from before the cards
    // were added.
    f.game.Frames(1);  // deckNum follows the deck
    f.player().ResetDeck();
    EXPECT_EQ(f.player().haveCard.size(), 1u) << "the first card comes at once";
    f.game.Frames(7);  // 0.117 s: the cards due at 0, 0.025, … 0.1
    EXPECT_EQ(f.player().haveCard.size(), 5u);
    // Thirteen frames of 1/60 s in total: the cards due from 0 to 0.2 s are in, and the tenth is
    // not.
    f.game.Frames(6);  // 0.217 s
    EXPECT_EQ(f.player().haveCard.size(), 9u);
    f.game.Frames(2);  // 0.25 s
    EXPECT_EQ(Names(f.player().haveCard), order);
    f.game.Seconds(1);
    EXPECT_EQ(f.player().haveCard.size(), 10u) << "nothing is appended twice";
}

// The refill appends to the pile and does not replace it, so the card already there stays in
// front. Of the deck just "b" follows, as "a" and "c" are consumed.
TEST(PlayerDeck, ConsumedCardsStayOutOfTheRefillAndTheOthersAreAdded) {
    TurnFixture f;
    Scene& s = f.game.scene();
    f.player().haveCard.push_back(&Card(s, "already in the pile"));
    for (auto [name, consumed] : {std::pair{"a", true}, {"b", false}, {"c", true}})
        f.player().deck.push_back(&Card(s, name, false, consumed));
    f.game.Frames(1);
    f.player().ResetDeck();
    f.game.Seconds(0.5f);
    EXPECT_EQ(Names(f.player().haveCard), (std::vector<std::string>{"already in the pile", "b"}));
}

TEST(PlayerDisplay, EnergyHealthAndPileAreShownAndClampedEachFrame) {
    struct Case {
        int energy, health;
        const char *energyText, *healthText;
        float fill;
    };
    // The fill is health / 100. Negative values are raised to 0, but there is no upper clamp:
    // health 120 is shown as it is and gives a fill of 1.2.
    for (const Case& c :
         {Case{3, 80, "3/4", "80", 0.8f}, Case{-1, 120, "0/4", "120", 1.2f}, Case{0, -5, "0/4", "0", 0}}) {
        SCOPED_TRACE(c.energyText);
        TurnFixture f;
        f.player().energy = c.energy;
        f.player().health = c.health;
        // Any two entities will do, because just the length of the pile is looked at.
        f.player().haveCard = {f.game.Find("RoundCtrl"), f.game.Find("PlayerCtrl")};
        f.game.Frames(1);
        EXPECT_EQ(f.player().energyText->Get<Text>()->text, c.energyText);
        EXPECT_EQ(f.player().heart->GetChild(1)->Get<Text>()->text, c.healthText);
        EXPECT_FLOAT_EQ(f.player().heart->GetChild(0)->Get<Image>()->fillAmount, c.fill);
        // The clamp must reach the fields themselves and not just the texts, since other code
        // reads them.
        EXPECT_GE(f.player().energy, 0);
        EXPECT_GE(f.player().health, 0);
        EXPECT_EQ(f.player().haveCardNum, 2);
        EXPECT_EQ(HandManager::Instance()->spawnPoint->GetChild(0)->Get<Text>()->text, "2");
    }
}
