// The game's content as plain data: cards, enchantments, emotions, events, characters,
// tutorial pages, the glossary of rule words, the player's numbers and the scene's own texts.
// Read from data/*.json (compiled in) by ParseContent; the scene builders turn it into
// templates and entities, and the wire functions copy the numbers into the behaviours.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "scenes/EmbeddedData.h"
#include "脚本/CardNumbers.h"
#include "脚本/GameTypes.h"
#include "脚本/UI/GlossaryTerm.h"

/// One text in both languages: the scene holds `zh`, a `Language` holder gets `en`.
struct LocalText {
    std::string zh;
    std::string en;
};

/// A card of the catalogue; pools and the starting deck name cards by `id`.
struct CardData : CardNumbers {
    std::string id;  ///< unique; also the name of the card's template entity
    LocalText title;
    LocalText description;                   ///< may hold "{buff}", "{health1}", … placeholders
    std::optional<emotionType> emotionShow;  ///< the kind whose information card previews it
    std::string picture;                     ///< sprite name
};

/// An enchantment option of the night's composition: a card face plus its value.
struct EnchantmentCard {
    std::string id;
    enchantment value = enchantment::easy;
    LocalText title;
    LocalText description;  ///< appended, coloured, to the composed card's text
    std::string picture;
};

struct Enchantments {
    std::vector<EnchantmentCard> cardEnchantment;         ///< always offered
    EnchantmentCard extraBuff, extraDebuff, extraHealth;  ///< offered when the first effect fits
};

struct EmotionData {
    emotionType kind = emotionType::happy;
    int health = 1;  ///< the template's starting health
    int emoNum = 0;
    LocalText name;
    LocalText info;       ///< the information card's text
    std::string picture;  ///< "emotion.<kind>"
    bool isNagtive() const { return !IsPositive(kind); }
};

struct EventOption {
    LocalText label;   ///< the button's text
    LocalText result;  ///< typed onto the desk display (zh: `result`, en: `englishresult`)
    lockType lock = lockType::none;
    int addHealth = 0;
    int addDetermination = 0;
    int allDamage = 0;
    bool isChooseCharacter = false;
    bool isRandomCharacter = false;
    std::vector<emotionType> insList;   ///< placed right after the result
    std::vector<emotionType> insList1;  ///< placed at the end of the next enemy phase
};

struct EventData {
    std::string id;
    std::string eventName;  ///< Chinese name; also the name of the event's template entity
    std::string englishName;
    LocalText text;
    std::string motif;  ///< pictures "event.<motif>.0" and "event.<motif>.1"
    std::array<EventOption, 2> options;
};

/// Which events come when: the five pools by turn, and the four special events (by id).
struct EventSchedule {
    std::array<std::vector<std::string>, 5> eventList;  ///< eventList1 … eventList5
    std::string fullEvent, FinalEvent, rewardEvent, mentalEvent;
};

struct CharacterData {
    int characterNum = 0;  ///< 1 … 9
    LocalText name;
    LocalText detail;
    std::string picture;  ///< "character.<n>"
};

struct TutorialPage {
    LocalText title;
    LocalText body;
    std::string picture;  ///< may be empty
};

struct KnotData {
    Vec3 position, tangentIn, tangentOut;
};

struct TileData {
    Vec2 groundPos;  ///< grid coordinates
    Vec2 position;   ///< world position
};

/// Numbers the controllers start with.
struct PlayerData {
    int maxEnergy = 3;
    int drawNum = 5;
    int health = 100;
    int fullDetermination = 2;
    int maxHandSize = 10;
    int extraAttackNum = 0;
    float eventDelay = 0.05f;      ///< seconds per typed character of an event's text
    float resultDelay = 0.07f;     ///< seconds per typed character of a result
    float spriteAnimTimer = 0.6f;  ///< seconds per frame of the event pictures
    int arrowNodeNum = 14;
    float arrowScale = 1;
    std::vector<emotionType> PosEmoList;  ///< placed at random by cards and a companion
    std::vector<emotionType> NagEmoList;  ///< what the anxious emotion calls up
    std::array<KnotData, 3> handCurve;    ///< knot 1 stays, knots 0 and 2 are rewritten
    std::vector<TileData> tiles;          ///< in tile order
};

struct Content {
    std::vector<CardData> cards;                                 ///< the catalogue
    std::vector<std::string> startCard, arrowCard, noArrowCard;  ///< card ids
    Enchantments enchantments;
    std::vector<EmotionData> emotions;  ///< fifteen, in `emotionType` order
    std::vector<EventData> events;
    EventSchedule schedule;
    std::vector<CharacterData> characters;
    std::vector<TutorialPage> tutorial;
    std::vector<GlossaryTerm> glossary;  ///< the rule words that cards, emotions and options name
    PlayerData player;
    std::map<std::string, LocalText, std::less<>> texts;  ///< the scene's own labels by key

    /// Lookups by id; they throw ContentError for an unknown id.
    const CardData& Card(std::string_view id) const;
    const EventData& Event(std::string_view id) const;
    const LocalText& Text(std::string_view key) const;
};

/// A damaged or inconsistent content file; what() names the file and the field,
/// e.g. "cards.json: cards[3].arrowType: unknown value \"sideways\"".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the content from the given files (by their names below data/). Throws ContentError.
Content ParseContent(const std::vector<EmbeddedFile>& files);
/// The game's content, parsed once from the compiled-in files. Throws ContentError.
const Content& LoadContent();
