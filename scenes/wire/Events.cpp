// The desk events and the characters on the game scene: the event controller with its pools
// and special events, every event template's text, pictures and options, the desk display,
// the card controller's panel, slots and record card, and the characters with their cards.
#include <string>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/CardCtrl.h"
#include "脚本/Character.h"
#include "脚本/CharacterShow.h"
#include "脚本/ChildParts.h"
#include "脚本/事件/Event.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"
#include "脚本/事件/ResultText.h"
#include "脚本/事件/SpriteAnim.h"

namespace {

// The id is a content id, not a template name: content.Event finds the event's data first and
// names::Event derives the name from it. An id whose template the scene lacks throws in
// NeedTemplate.
Ref<Entity> EventTemplate(Scene& scene, const Content& content, const std::string& id) {
    return &NeedTemplate(scene, names::Event(content.Event(id)));
}

// Event templates pass a named pair of pictures; the desk passes two default sprites, since its
// picture belongs to no single event at wiring time. Both take the same timer from the content.
SpriteAnim& AddFlipBook(Entity& picture, Sprite first, Sprite second, float timer) {
    auto& anim = picture.Add<SpriteAnim>();
    anim.sprite1 = first;
    anim.sprite2 = second;
    anim.timer = timer;
    return anim;
}

// Copies one option's data onto the button that stands for it. The result text is stored in both
// languages side by side, and the two insList fields turn emotion kinds into templates in the
// order of the content, so a kind without a template stops the wiring here.
void WireOption(Scene& scene, Entity& option, const EventOption& data) {
    option.Add<ShownSoon>();  // revealed once the story is typed: painted ahead meanwhile
    auto& button = option.Add<EventButton>();
    button.lockType = data.lock;
    button.isChooseCharacter = data.isChooseCharacter;
    button.isRandomCharacter = data.isRandomCharacter;
    button.addHealth = data.addHealth;
    button.addDetermination = data.addDetermination;
    button.result = data.result.zh;
    button.englishresult = data.result.en;
    button.allDamage = data.allDamage;
    button.insList = EmotionTemplates(scene, data.insList);
    button.insList1 = EmotionTemplates(scene, data.insList1);
}

void WireEventTemplates(Scene& scene, const Content& content) {
    for (const EventData& data : content.events) {
        Entity& e = NeedTemplate(scene, names::Event(data));
        auto& event = e.Add<Event>();
        event.eventName = data.eventName;
        event.englishName = data.englishName;
        event.delay = content.player.eventDelay;
        // The motif becomes a prefix for both frames: a motif "rain" gives "event.rain.0" and
        // "event.rain.1". Sprites for a new motif have to follow this naming.
        const std::string picture = "event." + data.motif + ".";
        AddFlipBook(*ChildOf(e, EventPart::picture), Sprite::Named(picture + "0"), Sprite::Named(picture + "1"),
                    content.player.spriteAnimTimer);
        // The options are matched by position: options[0] goes to the first button and options[1]
        // to the last, so each event's data must hold two, and swapping them in the content swaps
        // the buttons.
        WireOption(scene, *ChildOf(e, EventPart::firstOption), data.options[0]);
        WireOption(scene, *ChildOf(e, EventPart::lastOption), data.options[1]);
    }
}

// Sets up the desk that displays events, then the controller that picks them. The four special
// events get a field each, while the ordinary ones go into five pools.
void WireEventCtrl(Scene& scene, const Content& content) {
    Entity& desk = Need(scene, names::desk);
    auto& result = desk.Add<ResultText>();
    result.delay = content.player.resultDelay;
    result.rewardLabel = &Need(scene, names::deskRewards);
    AddFlipBook(*ChildOf(desk, EventPart::picture), {}, {}, content.player.spriteAnimTimer);

    auto& events = Need(scene, names::eventCtrl).Add<EventCtrl>();
    events.eventShow = &desk;
    const EventSchedule& schedule = content.schedule;
    events.fullEvent = EventTemplate(scene, content, schedule.fullEvent);
    events.FinalEvent = EventTemplate(scene, content, schedule.FinalEvent);
    events.rewardEvent = EventTemplate(scene, content, schedule.rewardEvent);
    events.mentalEvent = EventTemplate(scene, content, schedule.mentalEvent);
    // The order of this array ties the schedule to the pools: the list at index 2 fills
    // eventList3. The loop indexes it directly, so schedule.eventList may hold at most five lists.
    // An id repeated within a list is pushed again, giving the same template another entry.
    std::vector<Ref<Entity>>* pools[] = {&events.eventList1, &events.eventList2, &events.eventList3, &events.eventList4,
                                         &events.eventList5};
    for (std::size_t i = 0; i < schedule.eventList.size(); ++i)
        for (const std::string& id : schedule.eventList[i]) pools[i]->push_back(EventTemplate(scene, content, id));
}

// Figure and card refer to each other, so either can reach its partner. Both names come from
// characterNum, which must therefore be distinct for each character. characterList holds the
// cards, not the figures, in the order of content.characters.
void WireCharacters(Scene& scene, const Content& content, CardCtrl& cards) {
    for (const CharacterData& data : content.characters) {
        Entity& figure = NeedTemplate(scene, names::Character(data.characterNum));
        Entity& card = NeedTemplate(scene, names::CharacterShow(data.characterNum));
        auto& character = figure.Add<Character>();
        character.emotionShow = &card;
        character.characterNum = data.characterNum;
        card.Add<CharacterShow>().character = &figure;
        cards.characterList.push_back(&card);
    }
}

// Attaches the CardCtrl that WireNight later looks up with NeedOn to add the sleep panel, card
// pools and enchantments. This has to run before WireNight, which throws if the controller is not
// there.
void WireCardCtrl(Scene& scene, const Content& content) {
    auto& cards = Need(scene, names::cardCtrl).Add<CardCtrl>();
    cards.characterPanel = &Need(scene, names::characterPanel);
    cards.characterBox = &Need(scene, names::characterBox);
    cards.customCard = &NeedTemplate(scene, names::customCard);
    cards.canvas = &Need(scene, names::canvas);
    cards.cardLight = &NeedTemplate(scene, names::cardLight);
    const LocalText& record = content.Text("recordCard");
    cards.recordText = record.zh;
    cards.englishRecordText = record.en;
    // A card listed twice in the content gets two entries that refer to the same template.
    for (const std::string& id : content.startCard) cards.startCard.push_back(&NeedTemplate(scene, id));
    WireCharacters(scene, content, cards);
}

}  // namespace

void WireEvents(Scene& scene, const Content& content) {
    WireEventTemplates(scene, content);
    WireEventCtrl(scene, content);
    WireCardCtrl(scene, content);
}
