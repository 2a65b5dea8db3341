// The effects on the real game scene: the enchantment cards carry their values, every card
// of the content carries its effect, every card's text shows its numbers in both languages,
// and on a player's turn cards of the content do what their texts say.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/Content.h"
#include "scenes/EffectRules.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/cards/GameSceneCards.h"
#include "tests/support/TestGame.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/CardEnchantment.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"

namespace {

/// The description with each placeholder replaced by the card's number.
std::string Filled(const CardData& card, std::string text) {
    // The search starts again from the front after each replacement, so a placeholder used twice
    // in one text is filled twice. It ends because the digits put in do not bring the placeholder
    // back.
    for (CardNumber number : kAllNumbers) {
        const std::string key = PlaceholderOf(number);
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), std::to_string(NumberOf(card, number)));
    }
    return text;
}

// The parameter is the language: true registers the scenes with English wording, false with
// Chinese, so the tests below run once for each.
class GameSceneEffects : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on scenes that were
        // not registered.
        ASSERT_TRUE(RegisterScenes({.english = GetParam()}));
        game.LoadScene(1);
        game.Frames(1);
    }
    TestGame game;
};

TEST_P(GameSceneEffects, EnchantmentCardsCarryTheirValues) {
    const Enchantments& e = LoadContent().enchantments;
    // The three single options stand outside the list, so they are gathered with it and pass
    // through the same checks.
    std::vector<const EnchantmentCard*> all{&e.extraBuff, &e.extraDebuff, &e.extraHealth};
    for (const EnchantmentCard& option : e.cardEnchantment) all.push_back(&option);
    for (const EnchantmentCard* option : all) {
        auto* enchanting = game.scene().FindTemplate(names::Enchantment(*option))->Get<CardEnchantment>();
        ASSERT_TRUE(enchanting) << option->id;
        EXPECT_EQ(enchanting->enchantment, option->value) << option->id;
    }
}

TEST_P(GameSceneEffects, EveryCardRunsItsEffectAndShowsItsNumbers) {
    for (const CardData& data : LoadContent().cards) {
        SCOPED_TRACE(data.id);
        Entity& card = *Behaviour::Instantiate(*game.scene().FindTemplate(names::Card(data)), Vec3{99, 99, 0});
        ASSERT_TRUE(card.Get<CardEffect>());
        game.Frames(2);  // the wording is switched, then the numbers filled in
        const std::string& text = card.GetChild(1)->Get<Text>()->text;
        // This is checked apart from the comparison below because Filled leaves a placeholder it
        // does not know in place. Both texts would then hold the same unfilled braces and still
        // compare equal.
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        EXPECT_EQ(text, Filled(data, GetParam() ? data.description.en : data.description.zh));
        Behaviour::Destroy(&card);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameSceneEffects, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace

namespace {

class GameSceneTurn : public GameSceneCards {
protected:
    Ground& TileNo(int i) { return *game.Find(names::grid)->GetChild(i)->Get<Ground>(); }
    // Gives null for a tile nobody stands on, which is why the tests assert the result before
    // reading a new emotion's fields.
    Emotion* On(int i) {
        const Ref<Entity>& standing = TileNo(i).emotion;
        return standing ? standing->Get<Emotion>() : nullptr;
    }
    /// Plays the card onto the tile, or up above the play line; runs 0.2 s into the play.
    void Aim(const std::string& id, int tile) {
        Slide(InHand(id), TileNo(tile).entity().position().xy(), false);
        game.Seconds(0.2f);
    }
    void Up(const std::string& id) {
        Slide(InHand(id), {0, 1}, false);
        game.Seconds(0.2f);
    }
    // Looks only at the scene's root entities, where the floating numbers are cloned, and needs
    // the whole text to match, so "+1" would not find "+1Energy".
    bool Floats(const std::string& text) {
        for (Entity* e : game.scene().roots())
            if (e->name == "addNumber(Clone)" && e->GetInChildren<Text>()->text == text) return true;
        return false;
    }
};

// The plays share one turn and build on each other: the first card switches on the drawing that
// the second one triggers. The 0.8 s after a play lets it finish before the next card is taken
// from the hand.
TEST_F(GameSceneTurn, ContentCardsDoWhatTheirTextsSay) {
    Load(false, true);
    StartTurnWith({"fullOfBeans", "smile", "sayIt", "gatherCourage", "strengthInNumbers"});
    PlayerCtrl& player = *PlayerCtrl::Instance();
    player.energy = 20;
    // Tile 14 gets a negative with 5 health as the target for "sayIt", whose damage is then
    // subtracted from those 5.
    GroundCtrl::Place(*player.bored, TileNo(14), false)->health = 5;  // as a desk event would

    Up("fullOfBeans");
    EXPECT_TRUE(RoundCtrl::Instance()->isEmoDraw);
    EXPECT_TRUE(Floats("SPIRIT！"));
    game.Seconds(0.8f);
    // Counted before "smile" is played: the card leaves the hand and the emotion it places draws
    // one, so the size must come out unchanged.
    const std::size_t hand = HandManager::Instance()->handCard.size();
    Aim("smile", 8);
    ASSERT_TRUE(On(8));
    EXPECT_EQ(On(8)->emoType, emotionType::happy);
    EXPECT_EQ(On(8)->health, LoadContent().Card("smile").InsHealth);
    EXPECT_TRUE(Floats("DRAW！"));
    game.Seconds(0.8f);
    EXPECT_EQ(HandManager::Instance()->handCard.size(), hand) << "one played, one drawn";

    Aim("sayIt", 14);
    EXPECT_EQ(On(14)->health, 5 - LoadContent().Card("sayIt").damage);
    game.Seconds(0.8f);
    Aim("gatherCourage", 3);
    ASSERT_TRUE(On(3));
    EXPECT_EQ(On(3)->emoType, emotionType::brave);
    EXPECT_EQ(On(3)->health, 1);
    game.Seconds(0.8f);

    // Read after the earlier plays have been paid for, so the check sees only what this card does:
    // one energy more on balance.
    const int energy = player.energy;
    Up("strengthInNumbers");
    EXPECT_EQ(player.energy, energy + 1);
    EXPECT_TRUE(Floats("+1Energy"));
}

}  // namespace
