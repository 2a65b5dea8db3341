// cards.json: the card catalogue, the starting deck and the two pools of the morning.
#include <algorithm>
#include <set>

#include "scenes/EffectRules.h"
#include "scenes/content/Readers.h"

namespace content {
namespace {

// A composed card fills its first effect's text with that card's plain numbers and its second
// effect's text with the other card's suffix-1 numbers; each text may therefore only name the
// number its own effect reads (which CheckEffect keeps above 0).
void CheckPlaceholders(const Node& node, const CardData& card) {
    // Fail throws, so past the one-language check inZh speaks for both languages. rule.reads is an
    // optional, and an empty one differs from every number, so the text of an effect that reads no
    // number may hold none of these placeholders.
    const EffectRule& rule = RuleOf(card.cardNum);
    for (CardNumber number : kAllNumbers) {
        const std::string placeholder = PlaceholderOf(number);
        bool inZh = card.description.zh.find(placeholder) != std::string::npos;
        bool inEn = card.description.en.find(placeholder) != std::string::npos;
        if (inZh != inEn) node.At("description").Fail(placeholder + " appears in one language only");
        if (inZh && rule.reads != number)
            node.At("description")
                .Fail(placeholder + " is not a number effect " + std::to_string(card.cardNum) + " reads");
    }
}

// Checks the card against the rule of its first effect only; extraCardNum is not looked at here.
// The first mismatch throws, so one load reports one fault.
void CheckEffect(const Node& node, const CardData& card) {
    const EffectRule& rule = RuleOf(card.cardNum);
    // Both sides are bools: isArrow must be true exactly when the effect has a target.
    if (card.isArrow != (rule.target != EffectTarget::none))
        node.At("isArrow").Fail(card.isArrow ? "effect " + std::to_string(card.cardNum) + " is not aimed"
                                             : "effect " + std::to_string(card.cardNum) + " is aimed");
    if (!ArrowFits(rule.target, card.arrowType))
        node.Fail("arrowType \"" + std::string(EnumNames(card.arrowType)[static_cast<int>(card.arrowType)]) +
                  "\" does not fit effect " + std::to_string(card.cardNum));
    // An omitted number was read as 0, so it is caught here too. The complaint goes to the card
    // node because At on an absent field would report it as missing instead.
    if (rule.reads && NumberOf(card, *rule.reads) <= 0)
        node.Fail(std::string(NameOf(*rule.reads)) + " must be above 0 for effect " + std::to_string(card.cardNum));
    if (rule.places && !card.emotionShow)
        node.Fail("emotionShow is needed: effect " + std::to_string(card.cardNum) + " places an emotion");
    // emotionShow may be left out or given freely unless the rule places an emotion or fixes its
    // kind.
    if (rule.kind && card.emotionShow && *card.emotionShow != *rule.kind)
        node.At("emotionShow").Fail("effect " + std::to_string(card.cardNum) + " places another kind");
}

// Turns one catalogue entry into a CardData. Every field is filled before the two checks at the
// end, since they compare fields with each other.
CardData ReadCard(const Node& node) {
    node.AllowOnly({"id", "cardNum", "extraCardNum", "isArrow", "arrowType", "energy", "buff", "debuff", "damage",
                    "InsHealth", "buff1", "debuff1", "damage1", "InsHealth1", "title", "description", "emotionShow",
                    "picture"});
    CardData card;
    card.id = node.At("id").String();
    card.cardNum = node.At("cardNum").Int();
    // This must come before CheckEffect and CheckPlaceholders, which both look up the rule by
    // cardNum.
    if (card.cardNum < 1 || card.cardNum > kEffectCount) node.At("cardNum").Fail("must be 1 to 33");
    // Unlike cardNum, this may be 0, which is also what an omitted field gives.
    card.extraCardNum = node.Int("extraCardNum", 0);
    if (card.extraCardNum < 0 || card.extraCardNum > kEffectCount) node.At("extraCardNum").Fail("must be 0 to 33");
    card.isArrow = node.At("isArrow").Bool();
    card.arrowType = node.Has("arrowType") ? node.At("arrowType").Enum<ArrowType>() : ArrowType::none;
    card.energy = node.At("energy").Int();
    if (card.energy < 0) node.At("energy").Fail("must not be negative");
    // NameOf gives the JSON key and MemberOf the matching pointer to member, so a number added to
    // kAllNumbers is read here without another line. A negative value can only come from the file,
    // as the fallback is 0, so At finds the field.
    for (CardNumber number : kAllNumbers) {
        card.*MemberOf(number) = node.Int(NameOf(number), 0);
        if (card.*MemberOf(number) < 0) node.At(NameOf(number)).Fail("must not be negative");
    }
    card.title = node.At("title").Text();
    card.description = node.At("description").Text();
    if (node.Has("emotionShow")) card.emotionShow = node.At("emotionShow").Enum<emotionType>();
    // Without a picture of its own, a card with cardNum 7 gets "card.pic.7".
    card.picture = node.String("picture", "card.pic." + std::to_string(card.cardNum));
    CheckEffect(node, card);
    CheckPlaceholders(node, card);
    return card;
}

// A pool names cards of the catalogue; `arrow` demands aimed (true) or unaimed (false) cards.
std::vector<std::string> ReadPool(const Node& node, const Content& out, std::optional<bool> arrow) {
    std::vector<std::string> ids;
    for (const Node& item : node.Items()) {
        std::string id = item.String();
        // The search runs over the cards read so far, so the whole catalogue must be in out before
        // any pool is read.
        auto it = std::find_if(out.cards.begin(), out.cards.end(), [&](const CardData& c) { return c.id == id; });
        if (it == out.cards.end()) item.Fail("unknown card \"" + id + "\"");
        // An empty arrow skips the test and lets both sorts of card in.
        if (arrow && it->isArrow != *arrow)
            item.Fail("card \"" + id + "\" is " + (it->isArrow ? "aimed" : "not aimed"));
        // Repeats are kept, so a pool can list the same card several times.
        ids.push_back(id);
    }
    if (ids.empty()) node.Fail("empty");
    return ids;
}

}  // namespace

void ReadCards(const Node& root, Content& out) {
    root.AllowOnly({"cards", "startCard", "arrowCard", "noArrowCard"});
    std::set<std::string> ids;
    for (const Node& node : root.At("cards").Items()) {
        CardData card = ReadCard(node);
        // The set takes a copy of the id, so moving the card away below leaves it intact. Unique
        // ids let a pool entry stand for one card.
        if (!ids.insert(card.id).second) node.At("id").Fail("\"" + card.id + "\" is used twice");
        out.cards.push_back(std::move(card));
    }
    out.startCard = ReadPool(root.At("startCard"), out, std::nullopt);
    out.arrowCard = ReadPool(root.At("arrowCard"), out, true);
    out.noArrowCard = ReadPool(root.At("noArrowCard"), out, false);
}

}  // namespace content
