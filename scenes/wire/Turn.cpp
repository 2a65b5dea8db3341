// Attaches the turn flow's controllers to the game scene and gives them the scene's values:
// RoundCtrl, PlayerCtrl, EmotionCtrl and Music. LanguageCtrl is set by the scene builder; the
// templates that emotions clone are given to PlayerCtrl and EmotionCtrl with the board.
#include <string>

#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/ChildParts.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

namespace {
// Finds each entity the round controller drives by name, so a missing one throws before the scene
// is complete.
void WireRound(Scene& scene, const Content& content) {
    auto& round = Need(scene, names::roundCtrl).Add<RoundCtrl>();
    round.teacher = &Need(scene, names::tutorial);
    round.endButton = &Need(scene, names::endButton);
    round.turnShow = &Need(scene, names::turnShow);
    round.dayShow = &Need(scene, names::dayShow);
    // DayShow and dayShow are separate fields that differ only in the first letter: this one is
    // the counter nested in the sleep panel's morning part, the other an entity of its own.
    round.DayShow = ChildOf(*ChildOf(Need(scene, names::sleepPanel), SleepPart::morning), MorningPart::dayCounter);
    round.clock = &Need(scene, names::clock);
    round.desk = &Need(scene, names::desk);
    // The counters start apart, turns at 0 and days at 1, and are fixed here, unlike
    // extraAttackNum, which comes from the content.
    round.turnNum = 0;
    round.dayNum = 1;
    round.extraAttackNum = content.player.extraAttackNum;
}

// Creates the PlayerCtrl that WireClonedTemplates looks up with NeedOn. That step adds the
// bullets, numbers, particles and NagEmoList, so only part of the controller is filled when this
// returns.
void WirePlayer(Scene& scene, const Content& content) {
    auto& player = Need(scene, names::playerCtrl).Add<PlayerCtrl>();
    player.maxEnergy = content.player.maxEnergy;
    player.drawNum = content.player.drawNum;
    player.health = content.player.health;
    player.fullDetermination = content.player.fullDetermination;
    // Energy is wired twice: energyText is the label found through the entity, energyShow the
    // entity itself.
    player.energyText = LabelOf(Need(scene, names::energy));
    player.heart = &Need(scene, names::heart);
    player.cardSlot = &Need(scene, names::cardSlot);
    player.energyShow = &Need(scene, names::energy);
    player.drawPile = &Need(scene, names::drawPile);
    player.PosEmoList = EmotionTemplates(scene, content.player.PosEmoList);

    // Pairs the address of each field with its emotion kind so that one loop can fill them all.
    // The first row, for example, stores the template named by names::Emotion(emotionType::happy)
    // in player.happy. A field added to PlayerCtrl needs a row here, or this function leaves it
    // unset.
    const std::pair<Ref<Entity>*, emotionType> kinds[] = {
        {&player.happy, emotionType::happy},           {&player.excited, emotionType::excited},
        {&player.brave, emotionType::brave},           {&player.proud, emotionType::proud},
        {&player.bored, emotionType::bored},           {&player.sad, emotionType::sad},
        {&player.angry, emotionType::angry},           {&player.awkward, emotionType::awkward},
        {&player.confused, emotionType::confused},     {&player.fear, emotionType::fear},
        {&player.loneliness, emotionType::loneliness}, {&player.guilty, emotionType::guilty},
        {&player.exhaustion, emotionType::exhaustion}, {&player.hate, emotionType::hate},
    };
    for (auto [field, kind] : kinds) *field = &NeedTemplate(scene, names::Emotion(kind));
}

// The anixousShadow field is left for WireClonedTemplates, which needs this controller to exist
// already.
void WireEmotionCtrl(Scene& scene) {
    auto& emotions = Need(scene, names::emotionCtrl).Add<EmotionCtrl>();
    emotions.sleepTimeUI = &Need(scene, names::sleepTimeUI);
    emotions.sleepPanel = &Need(scene, names::sleepPanel);
    emotions.hurtPanel = &Need(scene, names::hurtPanel);
    emotions.nightImage = Sprite::Named("panel.night");
    emotions.dayImage = Sprite::Named("panel.morning");
}

// The menu scene adds Music without a soundUI; here it is tied to the slider in the settings
// panel.
void WireMusic(Scene& scene) {
    auto& music = Need(scene, names::music).Add<Music>();
    music.soundUI = ChildOf(Need(scene, names::settingsPanel), SettingsPart::slider);
}

}  // namespace

// The four steps don't read each other's results, but all of this must come before WireEmotions,
// which throws without the player and emotion controllers.
void WireTurn(Scene& scene, const Content& content) {
    WireRound(scene, content);
    WirePlayer(scene, content);
    WireEmotionCtrl(scene);
    WireMusic(scene);
}
