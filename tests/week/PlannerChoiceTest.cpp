// The planner's choices where a player weighs the offer: the companion that adds most to every
// turn, whatever the offer's order, and a companion of its own choosing unless the heal that
// comes with a random one is worth more.
#include <algorithm>

#include "app/bot/Bot.h"
#include "tests/events/EventScene.h"
#include "脚本/Character.h"
#include "脚本/CharacterShow.h"

namespace {
int NumberOf(const Entity& card) { return card.Get<CharacterShow>()->character->Get<Character>()->characterNum; }
}  // namespace

class PlannerChoices : public EventScene {};

TEST_F(PlannerChoices, TakesTheCompanionWorthMostWhereverItStands) {
    Open();
    // Left to offer: Rocky, Tiger and Millie, whose energy every turn beats their bonuses.
    std::erase_if(cards().characterList, [](const Ref<Entity>& c) {
        const int n = NumberOf(*c);
        return n != 3 && n != 4 && n != 9;
    });
    cards().InsCharacterChoose();
    game.Seconds(1.2f);
    std::vector<Entity*> offer;
    for (const Ref<Entity>& card : cards().choiceList) offer.push_back(card.Get());
    ASSERT_EQ(offer.size(), 3u);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        std::rotate(offer.begin(), offer.begin() + 1, offer.end());
        EXPECT_EQ(NumberOf(*MakePlannerBot(seed)->PickCharacter(offer)), 9) << "seed " << seed;
    }
}

TEST_F(PlannerChoices, ChoosesItsCompanionUnlessTheHealOfARandomOneFillsTheHeart) {
    OpenWith("schoolFair");
    Entity& fair = Show(0, 1);
    UntilOptionsOpen(fair);
    ASSERT_TRUE(Button(fair, 0).isChooseCharacter);
    ASSERT_TRUE(Button(fair, 1).isRandomCharacter && Button(fair, 1).addHealth > 0);
    const struct {
        int health, answer;
    } cases[] = {{100, 0}, {60, 1}};
    for (const auto& c : cases) {
        player().health = c.health;
        EXPECT_EQ(MakePlannerBot(1)->Answer(fair, {0, 1}), c.answer) << "health " << c.health;
    }
}
