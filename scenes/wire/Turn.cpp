// Attaches the turn flow's controllers to the game scene and gives them the scene's values:
// RoundCtrl, PlayerCtrl, EmotionCtrl and Music. LanguageCtrl is set by the scene builder; the
// templates that emotions clone are given to PlayerCtrl and EmotionCtrl with the board.
#include <string>

#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

namespace {
std::vector<Ref<Entity>> EmotionTemplates(Scene& scene, const std::vector<emotionType>& kinds) {
    std::vector<Ref<Entity>> templates;
    for (emotionType kind : kinds) templates.push_back(scene.FindTemplate(names::Emotion(kind)));
    return templates;
}

void WireRound(Scene& scene, const Content& content) {
    auto& round = scene.Find(names::roundCtrl)->Add<RoundCtrl>();
    round.teacher = scene.Find(names::tutorial);
    round.endButton = scene.Find(names::endButton);
    round.turnShow = scene.Find(names::turnShow);
    round.dayShow = scene.Find(names::dayShow);
    round.DayShow = scene.Find(names::sleepPanel)->GetChild(0)->GetChild(2);
    round.clock = scene.Find(names::clock);
    round.desk = scene.Find(names::desk);
    round.turnNum = 0;
    round.dayNum = 1;
    round.extraAttackNum = content.player.extraAttackNum;
}

void WirePlayer(Scene& scene, const Content& content) {
    auto& player = scene.Find(names::playerCtrl)->Add<PlayerCtrl>();
    player.maxEnergy = content.player.maxEnergy;
    player.drawNum = content.player.drawNum;
    player.health = content.player.health;
    player.fullDetermination = content.player.fullDetermination;
    player.energyText = scene.Find(names::energy)->GetChild(0);
    player.heart = scene.Find(names::heart);
    player.cardSlot = scene.Find(names::cardSlot);
    player.energyShow = scene.Find(names::energy);
    player.drawPile = scene.Find(names::drawPile);
    player.PosEmoList = EmotionTemplates(scene, content.player.PosEmoList);

    const std::pair<Ref<Entity>*, emotionType> kinds[] = {
        {&player.happy, emotionType::happy},           {&player.excited, emotionType::excited},
        {&player.brave, emotionType::brave},           {&player.proud, emotionType::proud},
        {&player.bored, emotionType::bored},           {&player.sad, emotionType::sad},
        {&player.angry, emotionType::angry},           {&player.awkward, emotionType::awkward},
        {&player.confused, emotionType::confused},     {&player.fear, emotionType::fear},
        {&player.loneliness, emotionType::loneliness}, {&player.guilty, emotionType::guilty},
        {&player.exhaustion, emotionType::exhaustion}, {&player.hate, emotionType::hate},
    };
    for (auto [field, kind] : kinds) *field = scene.FindTemplate(names::Emotion(kind));
}

void WireEmotionCtrl(Scene& scene) {
    auto& emotions = scene.Find(names::emotionCtrl)->Add<EmotionCtrl>();
    emotions.sleepTimeUI = scene.Find(names::sleepTimeUI);
    emotions.sleepPanel = scene.Find(names::sleepPanel);
    emotions.hurtPanel = scene.Find(names::hurtPanel);
    emotions.nightImage = Sprite::Named("panel.night");
    emotions.dayImage = Sprite::Named("panel.morning");
}

void WireMusic(Scene& scene) {
    auto& music = scene.Find(names::music)->Add<Music>();
    music.soundUI = scene.Find(names::settingsPanel)->GetChild(0);
}

}  // namespace

void WireTurn(Scene& scene, const Content& content) {
    WireRound(scene, content);
    WirePlayer(scene, content);
    WireEmotionCtrl(scene);
    WireMusic(scene);
}
