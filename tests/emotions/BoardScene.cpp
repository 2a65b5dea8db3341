/*
 * Builds the board in code: camera and canvas parts, the tiles, sounds and controllers, then one
 * template for each kind of emotion and the templates for bullets, markers, numbers and particles.
 * Small helpers create the templates and hand back references, which are stored in the player's
 * fields, where the emotions find what they clone. The order matters in places: the tiles are
 * created in the order they are indexed, and the emotion templates exist before the player's list
 * looks them up.
 */
#include "tests/emotions/BoardScene.h"

#include "platform/Components.h"
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "tests/support/ScenePaths.h"
#include "脚本/AttackSense.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HurtNumber.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/SceneFade.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
// Without a parent the result is a template to be cloned later; with one it is a child of that
// parent.
Entity& Shape(Scene& s, const std::string& name, Entity* parent = nullptr) {
    Entity& e = parent ? s.Create(name, parent) : s.CreateTemplate(name);
    e.Add<SpriteRenderer>();
    return e;
}

/// A sprite with a text child: the lock and death-damage markers.
Ref<Entity> Marker(Scene& s, const std::string& name) {
    Entity& e = Shape(s, name);
    s.Create("count", &e).Add<Text>();
    return e.ref();
}

Ref<Entity> Number(Scene& s, const std::string& name) {
    Entity& e = s.CreateTemplate(name);
    e.Add<Text>();
    e.Add<HurtNumber>();
    return e.ref();
}

Ref<Entity> Burst(Scene& s, const std::string& name) {
    Entity& e = s.CreateTemplate(name);
    e.Add<Particles>();
    return e.ref();
}

// The order of the children is part of the layout: the body with its animator comes first, then
// the plate that carries the label. The kind's name also names the template, which is how it is
// looked up later.
void BuildEmotion(Scene& s, emotionType kind) {
    Entity& e = s.CreateTemplate(EnumNames(kind)[static_cast<int>(kind)]);
    Entity& body = Shape(s, "body", &e);
    body.Add<Animator>();
    Entity& plate = Shape(s, "plate", &e);
    s.Create("label", &plate).Add<Text>();
    e.Add<TriggerArea>();
    auto& emotion = e.Add<Emotion>();
    emotion.emoType = kind;
    // Derived from the kind, so the flag and the kind cannot disagree on a template.
    emotion.isNagtive = !IsPositive(kind);
    emotion.health = 1;
    Entity& card = s.CreateTemplate(std::string("info.") + e.name);
    card.Add<Animator>();
    emotion.emotionShow = card.ref();
}
}  // namespace

void BuildBoardScene(Scene& s) {
    s.Create("Main Camera").Add<Camera>();
    Entity& fade = CreateAtPath(s, names::fade);
    fade.Add<Group>().alpha = 0;
    Entity& ending = s.Create("ending", &fade);
    ending.Add<Group>().alpha = 0;
    fade.Add<SceneFade>().ending = ending.ref();
    Entity& slot = CreateAtPath(s, names::cardSlot);

    Entity& tiles = s.Create("地块");
    // Rows form the outer loop, which gives tile (x, y) the index y * 6 + x. Tiles lie 2 apart,
    // from (-5, -3) for the first to (5, 3) for the last.
    for (int y = 0; y < kBoardRows; ++y)
        for (int x = 0; x < kBoardColumns; ++x) {
            Entity& tile = s.Create("tile", &tiles);
            tile.localPosition = {-5.f + 2 * x, -3.f + 2 * y, 0};
            tile.Add<Ground>().groundPos = {float(x), float(y)};
        }
    tiles.Add<GroundCtrl>();

    Entity& sounds = s.Create("音效");
    // Sounds are addressed by position, 0 to 24, so the number and order of these children must
    // stay in step with the indices the tests count plays by.
    for (int i = 0; i < 25; ++i) s.Create("sound", &sounds).Add<AudioSource>();
    sounds.Add<Music>();
    s.Create("语言").Add<LanguageCtrl>();
    s.Create("打击感").Add<AttackSense>();

    // Runs up to anxious, so a kind added after it in the enumeration would get no template here.
    for (int k = 0; k <= static_cast<int>(emotionType::anxious); ++k) BuildEmotion(s, emotionType(k));

    // Data holders only: their own frame logic belongs to other areas' tests.
    auto& round = s.Create("回合").Add<RoundCtrl>();
    round.enabled = false;
    Entity& heartEntity = s.Create("heart");
    heartEntity.localPosition = {-8, 4, 0};
    auto& player = s.Create("玩家").Add<PlayerCtrl>();
    player.enabled = false;
    player.health = 100;
    player.heart = heartEntity.ref();
    player.cardSlot = &slot;
    player.emoLock = Marker(s, "emoLock");
    player.deathBone = Marker(s, "deathBone");
    player.posHeartBullet = Shape(s, "posHeartBullet").ref();
    player.nagHeartBullet = Shape(s, "nagHeartBullet").ref();
    player.posHurtNumber = Number(s, "posHurtNumber");
    player.nagHurtNumber = Number(s, "nagHurtNumber");
    player.addNumber = Number(s, "addNumber");
    player.emoParticle = Burst(s, "emoParticle");
    player.hurtParticle = Burst(s, "hurtParticle");
    player.UIParticle = Burst(s, "UIParticle");
    player.exciedBoomParticle = Burst(s, "exciedBoomParticle");
    // The lookup is dereferenced at once, so these templates must have been built by the loop
    // above.
    for (auto kind : {emotionType::bored, emotionType::sad, emotionType::awkward})
        player.NagEmoList.push_back(s.FindTemplate(EnumNames(kind)[static_cast<int>(kind)])->ref());
    s.Create("情绪").Add<EmotionCtrl>().anixousShadow = Shape(s, "anixousShadow").ref();
    s.Create("mouse").Add<MouseCtrl>().enabled = false;
}
