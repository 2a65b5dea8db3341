// The board's behaviours on the game scene: the grid and its tiles, the hit feedback, the
// fifteen emotion units with their numbers from the content, the floating numbers' life, and
// the templates the units clone (markers, bullets, numbers, particles, the anxious shadow).
#include <utility>

#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/AttackSense.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HurtNumber.h"
#include "脚本/PlayerCtrl.h"

namespace {

void WireGrid(Scene& scene, const Content& content) {
    Entity& grid = Need(scene, names::grid);
    for (int i = 0; i < grid.childCount(); ++i)
        grid.GetChild(i)->Add<Ground>().groundPos = content.player.tiles[i].groundPos;
    grid.Add<GroundCtrl>();
}

void WireUnits(Scene& scene, const Content& content) {
    for (const EmotionData& data : content.emotions) {
        auto& emotion = NeedTemplate(scene, names::Emotion(data.kind)).Add<Emotion>();
        emotion.emotionShow = NeedTemplate(scene, names::EmotionInfo(data.kind)).ref();
        emotion.emoType = data.kind;
        emotion.emoNum = data.emoNum;
        emotion.isNagtive = data.isNagtive();
        emotion.health = data.health;
    }
    for (const char* number : {names::addNumber, names::posHurtNumber, names::nagHurtNumber})
        NeedTemplate(scene, number).Add<HurtNumber>();
}

/// What the units clone, on the controllers that hold it (the turn flow's wiring made them).
void WireClonedTemplates(Scene& scene, const Content& content) {
    auto& player = NeedOn<PlayerCtrl>(scene, names::playerCtrl);
    player.heart = Need(scene, names::heart).ref();
    const std::pair<Ref<Entity>*, const char*> templates[] = {
        {&player.emoLock, names::emoLock},
        {&player.deathBone, names::deathBone},
        {&player.posHeartBullet, names::posHeartBullet},
        {&player.nagHeartBullet, names::nagHeartBullet},
        {&player.posHurtNumber, names::posHurtNumber},
        {&player.nagHurtNumber, names::nagHurtNumber},
        {&player.addNumber, names::addNumber},
        {&player.emoParticle, names::emoParticle},
        {&player.hurtParticle, names::hurtParticle},
        {&player.UIParticle, names::UIParticle},
        {&player.exciedBoomParticle, names::exciedBoomParticle},
    };
    for (auto [field, name] : templates) *field = NeedTemplate(scene, name).ref();
    player.NagEmoList = EmotionTemplates(scene, content.player.NagEmoList);
    NeedOn<EmotionCtrl>(scene, names::emotionCtrl).anixousShadow = NeedTemplate(scene, names::anixousShadow).ref();
}

}  // namespace

void WireEmotions(Scene& scene, const Content& content) {
    WireGrid(scene, content);
    Need(scene, names::attackSense).Add<AttackSense>();
    WireUnits(scene, content);
    WireClonedTemplates(scene, content);
}
