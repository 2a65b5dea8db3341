// The night's composition: four picks, each from the cards on offer, and the card built from
// them: the base's title and picture, the two effects' numbers, texts and costs, and the change
// of the enchantment.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "tests/night/NightGame.h"
#include "脚本/CardEnchantment.h"

namespace {

// Every number defaults to 0, so a case names only those it needs. Designated initialisers must
// follow the order of declaration here.
struct Numbers {
    int energy = 0, buff = 0, debuff = 0, damage = 0, InsHealth = 0, buff1 = 0, debuff1 = 0;
};

/// A deck card standing in for a pick: a blank card with the given numbers and text.
Entity& Ingredient(NightGame& f, int cardNum, Numbers n, const std::string& text) {
    // The card is made far outside the view, and one frame passes before its fields are written,
    // so nothing the new card does in that frame can overwrite them. Only cardNum 1 makes an arrow
    // card: the tests use 0 for the base, 1 for the first effect and 2 for the second.
    Entity& card = *Behaviour::Instantiate(*f.cards().customCard, Vec3{99, 99, 0});
    f.game.Frames(1);
    CardBase& base = *card.Get<CardBase>();
    base.isArrow = cardNum == 1;
    base.arrowType = ArrowType::singleEmp;
    base.cardNum = cardNum;
    base.energy = n.energy;
    base.buff = n.buff;
    base.debuff = n.debuff;
    base.damage = n.damage;
    base.InsHealth = n.InsHealth;
    base.buff1 = n.buff1;
    base.debuff1 = n.debuff1;
    base.startText = text;
    return card;
}

// Looks through the three extra options as well as the regular list, then makes a card from the
// template of the one that matches. The value has to belong to one of them, because the search
// result is used directly.
Entity& EnchantmentCardOf(NightGame& f, enchantment value) {
    const Enchantments& e = LoadContent().enchantments;
    std::vector<const EnchantmentCard*> all{&e.extraBuff, &e.extraDebuff, &e.extraHealth};
    for (const EnchantmentCard& option : e.cardEnchantment) all.push_back(&option);
    auto it = std::find_if(all.begin(), all.end(), [&](const EnchantmentCard* c) { return c->value == value; });
    Entity& card = *Behaviour::Instantiate(*f.game.scene().FindTemplate(names::Enchantment(**it)), Vec3{99, 99, 0});
    f.game.Frames(1);
    return card;
}

// The built card must exist before this or CostText is called, so tests assert FinalCard first.
// Its children go by position: 0 is the title, 1 the text, 2 the cost badge with its number
// inside, and 3 the picture.
CardBase& FinalCard(NightGame& f) { return *f.cards().FinalCard->Get<CardBase>(); }
std::string CostText(NightGame& f) { return f.cards().FinalCard->GetChild(2)->GetChild(0)->Get<Text>()->text; }

// The picks fill cardBase, cardEffect1, cardEffect2 and cardExtra in that order, and each pick
// brings on the next offer. The first effect comes from the arrow cards and the second from the
// others.
TEST(Composition, FourClickedPicksBuildTheCardAndRevealTheOverNightButton) {
    NightGame f;
    f.RecordEvents(3);
    f.SleepUntilNight();
    f.game.Seconds(0.3f);
    EXPECT_FLOAT_EQ(f.composition().GetChild(3)->Get<Group>()->alpha, 1) << "the base's label";

    f.Pick(0);
    ASSERT_TRUE(f.cards().cardBase);
    EXPECT_EQ(f.cards().cardBase->position(), (Vec3{99, 99, 0}));
    EXPECT_EQ(f.cards().cardBase->parent(), nullptr);
    EXPECT_LT(f.cards().cardBase->lossyScale().x, 2) << "parked at the size it was shown, not over the view";
    // The cards of an offer come out one after another, so a frame after the pick just one card of
    // the next offer is there.
    f.game.Frames(1);
    EXPECT_EQ(f.cards().chooseCard.size(), 1u) << "the others are gone and the next offer has begun";
    f.Pick(0);
    ASSERT_TRUE(f.cards().cardEffect1);
    EXPECT_TRUE(f.cards().cardEffect1->Get<CardBase>()->isArrow);
    EXPECT_FLOAT_EQ(f.composition().GetChild(4)->Get<Group>()->alpha, 1) << "the effects' label";
    f.Pick(0);
    ASSERT_TRUE(f.cards().cardEffect2);
    EXPECT_FALSE(f.cards().cardEffect2->Get<CardBase>()->isArrow);
    f.Pick(0);
    ASSERT_TRUE(f.cards().cardExtra);
    EXPECT_TRUE(f.cards().cardExtra->Get<CardEnchantment>());

    f.game.Seconds(2.2f);
    ASSERT_TRUE(f.cards().FinalCard);
    Entity& built = *f.cards().FinalCard;
    const CardBase& first = *f.cards().cardEffect1->Get<CardBase>();
    EXPECT_EQ(built.parent(), f.game.Find(names::canvas));
    EXPECT_FLOAT_EQ(built.position().y, -2);
    // The growth starts only once the card is built, so after 2.2 s it need not have reached 250
    // and a lower bound is checked.
    EXPECT_GT(built.localScale.x, 200) << "it grows to 250 over 2 s";
    EXPECT_FALSE(built.Get<TriggerArea>()->enabled);
    EXPECT_EQ(built.GetChild(0)->Get<Text>()->text, f.cards().cardBase->GetChild(0)->Get<Text>()->text);
    EXPECT_EQ(built.GetChild(3)->Get<SpriteRenderer>()->sprite,
              f.cards().cardBase->GetChild(3)->Get<SpriteRenderer>()->sprite);
    // The built card keeps the first effect's number and arrow as its own and carries the second
    // effect's number in extraCardNum; the base gives only title and picture.
    EXPECT_EQ(FinalCard(f).cardNum, first.cardNum);
    EXPECT_EQ(FinalCard(f).extraCardNum, f.cards().cardEffect2->Get<CardBase>()->cardNum);
    EXPECT_TRUE(FinalCard(f).isArrow);
    EXPECT_EQ(FinalCard(f).arrowType, first.arrowType);
    EXPECT_TRUE(f.cards()._cardLight);
    EXPECT_FLOAT_EQ(f.composition().GetChild(6)->Get<Group>()->alpha, 1) << "the finished label";
    EXPECT_FLOAT_EQ(f.composition().GetChild(2)->Get<Group>()->alpha, 0);
    EXPECT_FALSE(f.ButtonShown(2)) << "the over-night button waits 2.5 s";
    // Brings the wait to 2.7 s after the last pick, past the 2.5 s the button takes.
    f.game.Seconds(0.5f);
    EXPECT_TRUE(f.ButtonShown(2));
}

TEST(Composition, OnlyCardsWithACostShowACostBadge) {
    NightGame f;
    f.RecordEvents(3);
    f.SleepUntilNight();
    auto badge = [](const Ref<Entity>& card) { return card->GetChild(2); };
    // The day's records, the two effects' deck cards, then the enchantments.
    for (bool hasCost : {false, true, true, false}) {
        SCOPED_TRACE(hasCost ? "deck cards" : "records or enchantments");
        // Gives the whole offer time to come out. The badges have to be read before the pick,
        // which removes the cards that were not chosen.
        f.game.Seconds(1);
        ASSERT_FALSE(f.cards().chooseCard.empty());
        for (const Ref<Entity>& card : f.cards().chooseCard) EXPECT_EQ(badge(card)->activeSelf(), hasCost);
        f.Pick(0);
    }
    f.game.Seconds(2.2f);
    ASSERT_TRUE(f.cards().FinalCard);
    EXPECT_TRUE(badge(f.cards().FinalCard)->activeSelf());
    EXPECT_EQ(CostText(f), std::to_string(FinalCard(f).energy));
}

// Each case fills the four picks directly and lets InsCardChoose build the card, so the costs and
// numbers are known exactly. In the first case 1 + 2 - 1 = 2; in the second 0 + 0 - 1 = -1, so the
// cost is not held at zero; in the third the sum of 3 is replaced by 0; in the last damage 3
// becomes 6 and debuff1 2 becomes 4.
TEST(Composition, TheBuiltCardJoinsItsIngredientsAndTheEnchantmentsChange) {
    struct Case {
        const char* what;
        bool english;
        Numbers first, second;
        enchantment change;
        int energy;
        std::string text;
    };
    const Case cases[] = {
        {"the costs add up, less one for easy",
         true,
         {.energy = 1, .damage = 3},
         {.energy = 2},
         enchantment::easy,
         2,
         "Deal 3 Calm <color=#CD4F39>"},
        {"easy on free ingredients costs -1, one full stop between the parts",
         false,
         {},
         {},
         enchantment::easy,
         -1,
         "Deal {damage}。Calm。<color=#CD4F39>"},
        {"inspiration makes it free",
         true,
         {.energy = 2},
         {.energy = 1},
         enchantment::inspiration,
         0,
         "Deal {damage} Calm <color=#CD4F39>"},
        {"matching doubles the numbers the text then shows",
         true,
         {.energy = 1, .damage = 3},
         {.debuff1 = 2},
         enchantment::matching,
         1,
         "Deal 6 Calm 4 <color=#CD4F39>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NightGame f(c.english);
        f.cards().cardBase = Ingredient(f, 0, {}, "").ref();
        f.cards().cardBase->GetChild(0)->Get<Text>()->text = "the day's record";
        // Chinese texts end with the full stop that also joins them.
        const std::string stop = c.english ? "" : "。";
        f.cards().cardEffect1 = Ingredient(f, 1, c.first, "Deal {damage}" + stop).ref();
        // The placeholder is put in only when the case has a debuff1, since a number of 0 leaves
        // its placeholder standing in the text, as "{damage}" does in two of the expected texts.
        f.cards().cardEffect2 = Ingredient(f, 2, c.second, (c.second.debuff1 ? "Calm {debuff1}" : "Calm") + stop).ref();
        Entity& change = EnchantmentCardOf(f, c.change);
        f.cards().cardExtra = change.ref();
        // With all four picks filled this goes straight to building the card; with cardExtra still
        // empty it would offer the enchantments.
        f.cards().InsCardChoose();
        f.game.Seconds(0.6f);
        ASSERT_TRUE(f.cards().FinalCard);
        EXPECT_EQ(FinalCard(f).energy, c.energy);
        EXPECT_EQ(CostText(f), std::to_string(c.energy));
        EXPECT_EQ(FinalCard(f).damage, c.first.damage * (c.change == enchantment::matching ? 2 : 1));
        EXPECT_EQ(FinalCard(f).debuff1, c.second.debuff1 * (c.change == enchantment::matching ? 2 : 1));
        // Only inspiration, which makes the card free, also marks it as consumed.
        EXPECT_EQ(FinalCard(f).isConsume, c.change == enchantment::inspiration);
        EXPECT_EQ(f.cards().FinalCard->GetChild(0)->Get<Text>()->text, "the day's record");
        // The enchantment's own text follows the opening colour tag. It is read from the card made
        // above, so the cases need not repeat the wording.
        EXPECT_EQ(f.cards().FinalCard->GetChild(1)->Get<Text>()->text, c.text + change.Get<CardBase>()->startText);
    }
}

TEST(Composition, TheSecondEffectKeepsTheNumbersItsCardReads) {
    struct Case {
        const char* second;
        int CardBase::*number;
    };
    // The pointer to member says which number each card reads, so one loop can compare the same
    // field on the template and on the built card.
    const Case cases[] = {
        {"groupCheer", &CardBase::buff1},
        {"quietTime", &CardBase::debuff1},
        {"bigLaugh", &CardBase::damage1},
        {"laughterSpreads", &CardBase::InsHealth1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        NightGame f(/*english=*/true);
        Entity& second = *f.game.scene().FindTemplate(c.second);
        f.cards().cardBase = Ingredient(f, 0, {}, "").ref();
        f.cards().cardEffect1 = Behaviour::Instantiate(*f.game.scene().FindTemplate("smile"), Vec3{99, 99, 0})->ref();
        f.cards().cardEffect2 = Behaviour::Instantiate(second, Vec3{99, 99, 0})->ref();
        f.cards().cardExtra = EnchantmentCardOf(f, enchantment::easy).ref();
        f.cards().InsCardChoose();
        f.game.Seconds(0.6f);
        ASSERT_TRUE(f.cards().FinalCard);
        // The expected number is read from the template, so changing the card's strength does not
        // break the test. It has to be above 0, or a built card that had lost the number would
        // match too.
        const int expected = second.Get<CardBase>()->*c.number;
        ASSERT_GT(expected, 0);
        EXPECT_EQ(FinalCard(f).*c.number, expected);
        // A brace left in the text would mean a placeholder for which the built card had no
        // number.
        EXPECT_EQ(f.cards().FinalCard->GetChild(1)->Get<Text>()->text.find('{'), std::string::npos)
            << f.cards().FinalCard->GetChild(1)->Get<Text>()->text;
    }
}

TEST(Composition, RecallPutsASecondCopyIntoTheDeckAtOnce) {
    NightGame f;
    f.cards().cardBase = Ingredient(f, 0, {}, "").ref();
    f.cards().cardEffect1 = Ingredient(f, 1, {.energy = 1, .InsHealth = 3}, "Place {health}").ref();
    f.cards().cardEffect2 = Ingredient(f, 2, {.energy = 1}, "Draw").ref();
    f.cards().cardExtra = EnchantmentCardOf(f, enchantment::recall).ref();
    // Taken before the build, because recall adds its copy during the build and not at the change
    // of day.
    const size_t deck = f.player().deck.size();
    f.cards().InsCardChoose();
    f.game.Seconds(0.6f);
    ASSERT_EQ(f.player().deck.size(), deck + 1);
    Entity& copy = *f.player().deck.back();
    // The copy has to be a separate entity. The built card is on show, enlarged and with its
    // trigger off, while the copy must be an ordinary deck card: not shown, at scale 1 and with
    // its trigger on.
    ASSERT_NE(&copy, f.cards().FinalCard.Get());
    const CardBase& copied = *copy.Get<CardBase>();
    EXPECT_EQ(copy.position(), (Vec3{99, 99, 0}));
    EXPECT_FALSE(copied.isShow);
    EXPECT_TRUE(copy.Get<TriggerArea>()->enabled);
    EXPECT_EQ(copy.localScale, Vec3::One());
    EXPECT_EQ(copied.cardNum, 1);
    EXPECT_EQ(copied.extraCardNum, 2);
    EXPECT_EQ(copied.InsHealth, 3);
    // rfind from position 0 matches only at the start, so the text must begin with "Place 3":
    // {health} is filled from InsHealth.
    EXPECT_EQ(copy.GetChild(1)->Get<Text>()->text.rfind("Place 3", 0), 0u) << "its numbers are filled in";
}

TEST(Composition, TheEnchantmentStepOffersTheExtraOptionsTheFirstEffectFits) {
    struct Case {
        const char* what;
        Numbers first, second;
        std::vector<std::string> extras;
    };
    // Each kind of number on the first effect brings one option: buff or buff1 belief, damage or
    // debuff matching, InsHealth cheerUp. In the last case the second effect has buff 4 and
    // InsHealth 2, yet damage 2 on the first brings matching alone.
    const Case cases[] = {
        {"a health gain brings belief", {.buff = 2}, {}, {"belief"}},
        {"the second set of the first effect counts too", {.buff1 = 1}, {}, {"belief"}},
        {"damage or a lock brings matching", {.damage = 3}, {}, {"matching"}},
        {"a lock alone brings matching", {.debuff = 1}, {}, {"matching"}},
        {"a placed emotion brings cheering up", {.InsHealth = 3}, {}, {"cheerUp"}},
        {"all three at once", {.buff = 1, .damage = 1, .InsHealth = 1}, {}, {"belief", "cheerUp", "matching"}},
        {"the second effect's numbers do not count", {.damage = 2}, {.buff = 4, .InsHealth = 2}, {"matching"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NightGame f;
        f.cards().cardEnchantment.clear();  // the offer is then the extra options alone
        f.cards().cardBase = Ingredient(f, 0, {}, "").ref();
        f.cards().cardEffect1 = Ingredient(f, 1, c.first, "").ref();
        f.cards().cardEffect2 = Ingredient(f, 2, c.second, "").ref();
        // cardExtra is left empty, so with the other three picks filled this call opens the
        // enchantment step.
        f.cards().InsCardChoose();
        f.game.Seconds(1);
        std::vector<std::string> offered;
        for (const Ref<Entity>& card : f.cards().chooseCard) offered.push_back(card->name);
        // The order of the offer does not matter here. The cases list their extras alphabetically
        // to match the sorted names, which look like "enchantment.belief(Clone)".
        std::sort(offered.begin(), offered.end());
        std::vector<std::string> expected;
        for (const std::string& id : c.extras) expected.push_back("enchantment." + id + "(Clone)");
        EXPECT_EQ(offered, expected);
    }
}

TEST(Composition, FewerRecordCardsThanThreeStillLetTheNightGoOn) {
    for (int records : {1, 0}) {
        SCOPED_TRACE(records);
        NightGame f;
        f.RecordEvents(records);
        f.SleepUntilNight();
        f.game.Seconds(1);
        // One record makes an offer of one card. With none the base step is skipped, and the three
        // cards counted here are already the first effects.
        EXPECT_EQ(f.cards().chooseCard.size(), records == 0 ? 3u : 1u)
            << "without records the effects are offered at once";
        f.Compose();
        ASSERT_TRUE(f.cards().FinalCard) << "every pick could be made";
        // A night without records builds its card with no base at all, so the title stays empty;
        // otherwise it is that of the single record, "event 0".
        EXPECT_EQ(static_cast<bool>(f.cards().cardBase), records > 0);
        EXPECT_EQ(f.cards().FinalCard->GetChild(0)->Get<Text>()->text, records ? "event 0" : "");
        EXPECT_TRUE(f.ButtonShown(2));
    }
}

}  // namespace
