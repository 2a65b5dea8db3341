// The board's behaviours on the game scene: the grid and its tiles, the hit feedback, the
// fifteen emotion units with their numbers from the content, the floating numbers' life, and
// the templates the units clone (markers, bullets, numbers, particles, the anxious shadow).
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "脚本/AttackSense.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HurtNumber.h"
#include "脚本/PlayerCtrl.h"

namespace {

Ref<Entity> TemplateRef(Scene& scene, const std::string& name) { return scene.FindTemplate(name)->ref(); }

void WireGrid(Scene& scene, const Content& content) {
    Entity& grid = *scene.Find(names::grid);
    for (int i = 0; i < grid.childCount(); ++i) grid.GetChild(i)->Add<Ground>().groundPos = content.player.tiles[i].groundPos;
    grid.Add<GroundCtrl>();
}

void WireUnits(Scene& scene, const Content& content) {
    for (const EmotionData& data : content.emotions) {
        auto& emotion = scene.FindTemplate(names::Emotion(data.kind))->Add<Emotion>();
        emotion.emotionShow = TemplateRef(scene, names::EmotionInfo(data.kind));
        emotion.emoType = data.kind;
        emotion.emoNum = data.emoNum;
        emotion.isNagtive = data.isNagtive();
        emotion.health = data.health;
    }
    for (const char* number : {names::addNumber, names::posHurtNumber, names::nagHurtNumber})
        scene.FindTemplate(number)->Add<HurtNumber>();
}

/// What the units clone, on the controllers that hold it (when the turn flow has put them there).
void WireClonedTemplates(Scene& scene, const Content& content) {
    if (auto* player = scene.FindObjectOfType<PlayerCtrl>()) {
        player->heart = scene.Find(names::heart)->ref();
        player->emoLock = TemplateRef(scene, names::emoLock);
        player->deathBone = TemplateRef(scene, names::deathBone);
        player->posHeartBullet = TemplateRef(scene, names::posHeartBullet);
        player->nagHeartBullet = TemplateRef(scene, names::nagHeartBullet);
        player->posHurtNumber = TemplateRef(scene, names::posHurtNumber);
        player->nagHurtNumber = TemplateRef(scene, names::nagHurtNumber);
        player->addNumber = TemplateRef(scene, names::addNumber);
        player->emoParticle = TemplateRef(scene, names::emoParticle);
        player->hurtParticle = TemplateRef(scene, names::hurtParticle);
        player->UIParticle = TemplateRef(scene, names::UIParticle);
        player->exciedBoomParticle = TemplateRef(scene, names::exciedBoomParticle);
        player->NagEmoList.clear();
        for (emotionType kind : content.player.NagEmoList)
            player->NagEmoList.push_back(TemplateRef(scene, names::Emotion(kind)));
    }
    if (auto* emotions = scene.FindObjectOfType<EmotionCtrl>())
        emotions->anixousShadow = TemplateRef(scene, names::anixousShadow);
}

}  // namespace

void WireEmotions(Scene& scene, const Content& content) {
    WireGrid(scene, content);
    scene.Find(names::attackSense)->Add<AttackSense>();
    WireUnits(scene, content);
    WireClonedTemplates(scene, content);
}
