// The shipped content against the rules the game relies on: every effect reachable, cards
// aimed as their effects need, enough cards for the morning offer, both languages, events
// that always leave a way on, every reward used, the nine companions and the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "scenes/Content.h"
#include "scenes/EffectRules.h"

namespace {

// Checks the shipped content against rules that span several lists, such as cards against effects,
// pools against the morning offer and events against the schedule. C() hands the tests the loaded
// content, CardsOf turns lists of ids into cards, and ForEachText walks the bilingual texts so
// that one test can check their language.
const Content& C() { return LoadContent(); }

// Keeps the order and any repeats of ids, so counting over the result counts the list itself. The
// pointers lead into the loaded content.
std::vector<const CardData*> CardsOf(const std::vector<std::string>& ids) {
    std::vector<const CardData*> cards;
    for (const auto& id : ids) cards.push_back(&C().Card(id));
    return cards;
}

bool HasChinese(const std::string& s) {
    // Every CJK ideograph and CJK punctuation mark starts with a lead byte of 0xE3 to 0xE9.
    return std::any_of(s.begin(), s.end(), [](char c) {
        // Where char is signed, 0xE5 would be negative and fail the comparison, so the byte is
        // made unsigned first. 好 is E5 A5 BD and counts; a curly quote starts with E2 and does
        // not, so English may use it.
        auto b = static_cast<unsigned char>(c);
        return b >= 0xE3 && b <= 0xE9;
    });
}

void ForEachText(const std::function<void(const std::string& where, const LocalText&)>& fn) {
    for (const auto& c : C().cards) {
        fn("card " + c.id + " title", c.title);
        fn("card " + c.id + " description", c.description);
    }
    const auto& e = C().enchantments;
    std::vector<const EnchantmentCard*> enchantments{&e.extraBuff, &e.extraDebuff, &e.extraHealth};
    for (const auto& card : e.cardEnchantment) enchantments.push_back(&card);
    for (const auto* card : enchantments) {
        fn("enchantment " + card->id, card->title);
        fn("enchantment " + card->id, card->description);
    }
    for (const auto& m : C().emotions) {
        fn("emotion " + m.picture, m.name);
        fn("emotion " + m.picture, m.info);
    }
    for (const auto& ev : C().events) {
        fn("event " + ev.id, ev.text);
        // The two names are separate fields, so they are joined into a temporary LocalText that
        // lasts only for this call; fn must not keep the reference.
        fn("event " + ev.id + " name", {ev.eventName, ev.englishName});
        for (const auto& o : ev.options) {
            fn("event " + ev.id + " option", o.label);
            fn("event " + ev.id + " result", o.result);
        }
    }
    for (const auto& ch : C().characters) {
        fn("character " + ch.picture, ch.name);
        fn("character " + ch.picture, ch.detail);
    }
    for (const auto& page : C().tutorial) {
        fn("tutorial", page.title);
        fn("tutorial", page.body);
    }
    for (const auto& [key, text] : C().texts) fn("text " + key, text);
}

TEST(ContentRules, EveryEffectIsOnACardThePlayerCanGet) {
    // Effects are gathered only from the starting cards and the two pools, so a card that none of
    // these lists names does not count.
    std::set<int> carried;
    for (const auto* ids : {&C().startCard, &C().arrowCard, &C().noArrowCard})
        for (const auto* card : CardsOf(*ids)) carried.insert(card->cardNum);
    for (int n = 1; n <= kEffectCount; ++n) EXPECT_TRUE(carried.count(n)) << "effect " << n << " is on no card";
}

TEST(ContentRules, CardsAreAimedAsTheirEffectsNeed) {
    for (const auto& card : C().cards) {
        const EffectRule& rule = RuleOf(card.cardNum);
        // Holds both ways: an effect with a target needs an aimed card, and an effect without one
        // must not have it.
        EXPECT_EQ(card.isArrow, rule.target != EffectTarget::none) << card.id;
        EXPECT_TRUE(ArrowFits(rule.target, card.arrowType)) << card.id;
        // Reads as: if the effect places an emotion, the card must say which.
        EXPECT_TRUE(!rule.places || card.emotionShow.has_value()) << card.id << " places an emotion";
    }
}

TEST(ContentRules, PoolsHoldEnoughCardsForTheMorningAndTheFirstDay) {
    auto start = CardsOf(C().startCard);
    auto aimed = std::count_if(start.begin(), start.end(), [](const CardData* c) { return c->isArrow; });
    EXPECT_GE(aimed, 3);
    EXPECT_GE(static_cast<long>(start.size()) - aimed, 3);
    // The morning offers six of each pool; a swap needs a card whose effect is not on offer.
    for (const auto* pool : {&C().arrowCard, &C().noArrowCard}) {
        std::set<int> numbers;
        for (const auto* card : CardsOf(*pool)) numbers.insert(card->cardNum);
        // A set drops repeats, so equal sizes mean that each card in the pool has its own effect.
        // With six on offer, a pool of seven or more then leaves an effect for the swap.
        EXPECT_EQ(numbers.size(), pool->size()) << "effects repeat within a pool";
        EXPECT_GT(pool->size(), 6u);
    }
}

TEST(ContentRules, ChineseTextsAreChineseAndEnglishTextsAreNot) {
    ForEachText([](const std::string& where, const LocalText& t) {
        EXPECT_TRUE(HasChinese(t.zh)) << where << ": " << t.zh;
        EXPECT_FALSE(HasChinese(t.en)) << where << ": " << t.en;
    });
}

TEST(ContentRules, EveryEventLeavesAnOptionOpen) {
    for (const auto& e : C().events)
        EXPECT_TRUE(std::any_of(e.options.begin(), e.options.end(), [](const EventOption& o) {
            return o.lock == lockType::none;
        })) << e.id;
}

// A day opens on an empty grid (the night clears it), so a lock there could never open.
TEST(ContentRules, EventsThatOpenADayLockNoOption) {
    // A copy, because the final event is added to it and the content must stay as loaded.
    std::vector<std::string> openers = C().schedule.eventList[0];
    openers.push_back(C().schedule.FinalEvent);
    for (const auto& id : openers)
        for (const auto& o : C().Event(id).options) EXPECT_EQ(o.lock, lockType::none) << id;
}

TEST(ContentRules, EveryKindOfRewardIsOfferedSomewhere) {
    // Collecting names instead of a count lets a failure show which kind of reward is missing.
    std::set<std::string> used;
    for (const auto& e : C().events)
        for (const auto& o : e.options) {
            if (o.addHealth > 0) used.insert("addHealth");
            if (o.addDetermination > 0) used.insert("addDetermination");
            if (o.allDamage > 0) used.insert("allDamage");
            if (o.isChooseCharacter) used.insert("isChooseCharacter");
            if (o.isRandomCharacter) used.insert("isRandomCharacter");
            if (!o.insList.empty()) used.insert("insList");
            if (!o.insList1.empty()) used.insert("insList1");
            if (o.lock != lockType::none) used.insert("lock");
        }
    EXPECT_EQ(used, (std::set<std::string>{"addHealth", "addDetermination", "allDamage", "isChooseCharacter",
                                           "isRandomCharacter", "insList", "insList1", "lock"}));
}

TEST(ContentRules, TheFinalEventBringsTheAnxiousEmotionWhicheverOptionIsTaken) {
    for (const auto& o : C().Event(C().schedule.FinalEvent).options)
        EXPECT_NE(std::find(o.insList.begin(), o.insList.end(), emotionType::anxious), o.insList.end());
}

TEST(ContentRules, NineCompanionsEachWithTheirOwnBonus) {
    std::set<int> numbers;
    for (const auto& c : C().characters) numbers.insert(c.characterNum);
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The set alone would hide a repeat: ten characters with two sharing a number give the same
    // set, but a size of 10.
    EXPECT_EQ(C().characters.size(), 9u);
}

TEST(ContentRules, EveryEnchantmentIsOfferedExactlyOnce) {
    const auto& e = C().enchantments;
    // A multiset keeps repeats, so a value offered twice shows up, as does one of 0 to 8 that is
    // missing.
    std::multiset<int> values{static_cast<int>(e.extraBuff.value), static_cast<int>(e.extraDebuff.value),
                              static_cast<int>(e.extraHealth.value)};
    for (const auto& card : e.cardEnchantment) values.insert(static_cast<int>(card.value));
    EXPECT_EQ(values, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ContentRules, TheTutorialHasAtLeastFourPages) { EXPECT_GE(C().tutorial.size(), 4u); }

}  // namespace
