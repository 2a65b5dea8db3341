// The effects on the real game scene: the enchantment cards carry their values, every card
// of the content carries its effect, and every card's text shows its numbers in both languages.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/Content.h"
#include "scenes/EffectRules.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/CardEnchantment.h"

namespace {

/// The description with each placeholder replaced by the card's number.
std::string Filled(const CardData& card, std::string text) {
    for (CardNumber number : kAllNumbers) {
        const std::string key = PlaceholderOf(number);
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), std::to_string(NumberOf(card, number)));
    }
    return text;
}

class GameSceneEffects : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(RegisterScenes({.english = GetParam()}));
        game.LoadScene(1);
        game.Frames(1);
    }
    TestGame game;
};

TEST_P(GameSceneEffects, EnchantmentCardsCarryTheirValues) {
    const Enchantments& e = LoadContent().enchantments;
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
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        EXPECT_EQ(text, Filled(data, GetParam() ? data.description.en : data.description.zh));
        Behaviour::Destroy(&card);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameSceneEffects, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
