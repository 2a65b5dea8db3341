/*
 * Builds the scene in code, with one helper for each larger group of entities that creates the
 * children and wires them to the controller's fields. The constructor runs the helpers inside the
 * load callback and then steps one frame. From there a test adds emotions to the live scene, ends
 * a turn through EndTurnAfter, and reads back journals, play counts and label texts. The recording
 * components write through pointers to the fixture's own acts and events, so the fixture must stay
 * where it is while the scene runs.
 */
#include "tests/turn/TurnFixture.h"

#include "platform/Audio.h"
#include "platform/Components.h"
#include "platform/Settings.h"
#include "scenes/SceneNames.h"
#include "tests/support/ScenePaths.h"
#include "脚本/AttackSense.h"
#include "脚本/CardCtrl.h"
#include "脚本/ChildParts.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"
#include "脚本/HurtNumber.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/SceneFade.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
// Returns the entity rather than its Text, so a caller can store it in a controller field or go on
// to the component.
Entity& WithText(Scene& s, const std::string& name, Entity* parent) {
    Entity& e = s.Create(name, parent);
    e.Add<Text>();
    return e;
}

/// The layout an emotion relies on: child 0 the animated body, child 1 the plate and its label.
void EmotionBody(Scene& s, Entity& emotion) {
    // The body has to be created before the plate, because the creation order decides the child
    // indexes.
    Entity& body = s.Create("body", &emotion);
    body.Add<SpriteRenderer>();
    body.Add<Animator>();
    WithText(s, "label", &s.Create("plate", &emotion));
}

void BuildRound(Scene& s, RoundCtrl& round) {
    Entity& teacher = s.Create("teacher", &round.entity());
    teacher.Add<Group>().alpha = 0;
    teacher.SetActive(false);
    Entity& endButton = s.Create("endButton", &round.entity());
    endButton.Add<Animator>();
    endButton.Add<Group>();
    endButton.Add<TriggerArea>();
    Entity& turnShow = s.Create("turnShow", &round.entity());
    turnShow.Add<Animator>();
    // bannerText reads child 0 of turnShow, so this label must stay the first child there; the
    // same goes for weekday under dayShow.
    WithText(s, "time", &turnShow);
    Entity& dayShow = s.Create("dayShow", &round.entity());
    dayShow.Add<Animator>();
    // weekdayText returns this marker until something rewrites the label, which tells an untouched
    // weekday from a written one.
    WithText(s, "weekday", &dayShow).Get<Text>()->text = "scene text";
    round.teacher = &teacher;
    round.endButton = &endButton;
    round.turnShow = &turnShow;
    round.dayShow = &dayShow;
    // DayShow and dayShow are two separate fields: this one is a plain text entity, the other the
    // animated parent of the weekday label.
    round.DayShow = &WithText(s, "DayShow", &round.entity());
    round.canCheck = true;
}

void BuildPlayer(Scene& s, PlayerCtrl& player) {
    player.energyText = &WithText(s, "energy", &player.entity());
    Entity& heart = s.Create("heart", &player.entity());
    s.Create("fill", &heart).Add<Image>();
    WithText(s, "health", &heart);
    player.heart = &heart;
    // floatingTexts searches for clones by this template's name, so renaming it here means
    // changing the search too.
    Entity& addNumber = s.CreateTemplate("addNumber");
    addNumber.Add<Text>();
    addNumber.Add<HurtNumber>();
    player.addNumber = &addNumber;
    player.emoParticle = &s.CreateTemplate("emoParticle");
    player.maxEnergy = 4;
    player.drawNum = 5;
    player.health = 100;
}

void BuildHand(Scene& s, HandManager& hand) {
    Entity& curve = s.Create("handCurve", &hand.entity());
    Spline& spline = curve.Add<Spline>();
    // Three knots form a shallow arch, symmetric about x = 0: it runs from -6 to 6 and its middle,
    // at y -4.5, is one unit above the ends.
    spline.knots = {{{-6, -5.5f, 0}, {}, {}}, {{0, -4.5f, 0}, {}, {}}, {{6, -5.5f, 0}, {}, {}}};
    hand.handCurve = &spline;
    Entity& pile = s.Create("spawnPoint", &hand.entity());
    WithText(s, "count", &pile);
    hand.spawnPoint = &pile;
    hand.disCardPoint = &s.Create("disCardPoint", &hand.entity());
}

void BuildPointer(Scene& s) {
    Entity& pointer = s.Create("mouse");
    pointer.tag = "mouse";
    pointer.Add<TriggerArea>().shape = TriggerShape::Circle;
    MouseCtrl& mouse = pointer.Add<MouseCtrl>();
    Entity& arrow = s.Create("cardArrow");
    arrow.Add<Group>().alpha = 0;
    mouse.cardArrow = &arrow;
    Entity& edge = s.CreateTemplate("edge");
    s.Create("frame", &edge).Add<SpriteRenderer>();
    mouse.edge = &edge;
}

/// What sleep time uses after the tenth turn: its banner and overlay, the card slot, and the
/// templates of the hits on the player.
void BuildSleep(Scene& s, Entity& canvas, EmotionCtrl& emotions, PlayerCtrl& player) {
    player.cardSlot = &CreateAtPath(s, names::cardSlot);
    Entity& banner = s.Create("sleepTimeUI", &canvas);
    banner.Add<Group>().alpha = 0;
    emotions.sleepTimeUI = &banner;
    Entity& overlay = s.Create("hurtPanel", &canvas);
    overlay.Add<Group>().alpha = 0;
    emotions.hurtPanel = &overlay;
    player.nagHeartBullet = &s.CreateTemplate("nagHeartBullet");
    Entity& number = s.CreateTemplate("posHurtNumber");
    number.Add<Text>();
    player.posHurtNumber = &number;
    player.UIParticle = &s.CreateTemplate("UIParticle");
    player.hurtParticle = &s.CreateTemplate("hurtParticle");
}

void BuildSounds(Scene& s) {
    Entity& music = s.Create("Music");
    // The clip is 441 zero samples, so it is silent. All 25 sources share it, but plays reads the
    // count of a single source, so the counts stay apart.
    const int clip = Audio::RegisterClip("turn-test", std::vector<float>(441, 0.f));
    for (int n = 0; n < 25; ++n) s.Create("sound" + std::to_string(n), &music).Add<AudioSource>().clip = clip;
    music.Add<Music>();
}
}  // namespace

TurnFixture::TurnFixture(bool tutorial, bool english, const std::function<void(Scene&)>& extra) {
    // Written before the load, so that the starting scene finds this fixture's choice and not the
    // value an earlier one left behind.
    Settings::SetInt("IsTeach", tutorial ? 1 : 0);
    game.Load([&](Scene& s) {
        s.Create("Main Camera").Add<Camera>();
        Entity& canvas = CreateAtPath(s, names::canvas);
        Entity& fade = CreateAtPath(s, names::fade);
        fade.Add<Group>().alpha = 0;
        fade.Add<SceneFade>();
        Entity& clock = CreateAtPath(s, names::clock);
        s.Create("hand", &clock).localRotation = 90;
        WithText(s, "rounds", &clock);
        Entity& desk = CreateAtPath(s, names::desk);
        s.Create("LanguageCtrl").Add<LanguageCtrl>().isEnglish = english;
        BuildSounds(s);
        BuildPointer(s);

        Entity& ground = s.Create("GroundCtrl");
        // Tiles fill six columns and four rows, row by row: tile 5 is at (5, 0), tile 6 at (0, 1)
        // and tile 23 at (5, 3). The row relies on integer division before the cast to float.
        for (int i = 0; i < 24; ++i)
            s.Create("tile" + std::to_string(i), &ground).Add<Ground>().groundPos = {float(i % 6), float(i / 6)};
        ground.Add<GroundCtrl>();

        s.Create("AttackSense").Add<AttackSense>();
        EmotionCtrl& emotions = s.Create("EmotionCtrl").Add<EmotionCtrl>();
        s.Create("EventCtrl").Add<RecordingEventCtrl>().requests = &events;
        s.Create("CardCtrl").Add<CardCtrl>();
        BuildHand(s, s.Create("HandManager").Add<HandManager>());
        PlayerCtrl& player = s.Create("PlayerCtrl").Add<PlayerCtrl>();
        BuildPlayer(s, player);
        RoundCtrl& round = s.Create("RoundCtrl").Add<RoundCtrl>();
        BuildRound(s, round);
        round.clock = &clock;
        round.desk = &desk;
        BuildSleep(s, canvas, emotions, player);
        // Runs last, so it can find and change whatever was built above; an empty function is
        // skipped.
        if (extra) extra(s);
    });
    game.Frames(1);
}

// The sign and the list both follow from the type, through IsPositive, so a test can't put an
// emotion in the wrong list by mistake.
Emotion& TurnFixture::AddEmotion(const std::string& name, emotionType type, bool onTile, int lockTime) {
    Scene& s = game.scene();
    Entity& e = s.Create(name);
    EmotionBody(s, e);
    auto& emo = e.Add<RecordingEmotion>();
    emo.journal = &acts;
    emo.emoType = type;
    emo.isNagtive = !IsPositive(type);
    emo.health = 3;
    emo.lockTime = lockTime;
    if (onTile) {
        // Takes the first free tile in list order and links both sides, tile to emotion and
        // emotion to tile. If all tiles are taken, the emotion is still listed but has no ground.
        for (const Ref<Entity>& tile : GroundCtrl::Instance()->groundList) {
            Ground* g = tile->Get<Ground>();
            if (g->emotion) continue;
            g->emotion = &e;
            emo.ground = tile;
            break;
        }
    }
    (emo.isNagtive ? emotions().nagEmoList : emotions().posEmoList).push_back(&e);
    return emo;
}

// Unlike AddEmotion, this enters no list and takes no tile; the caller has to put the template
// where it is wanted.
Entity& TurnFixture::EmotionTemplate(const std::string& name, emotionType type) {
    Scene& s = game.scene();
    Entity& t = s.CreateTemplate(name);
    EmotionBody(s, t);
    auto& emo = t.Add<RecordingEmotion>();
    emo.journal = &acts;
    emo.emoType = type;
    emo.isNagtive = !IsPositive(type);
    emo.health = 3;
    return t;
}

void TurnFixture::FillGrid() {
    // Both lists count: with three positive and two negative emotions listed, bored5 to bored23
    // are added. With 24 or more, nothing happens. The fillers take no tile, so free tiles stay
    // free.
    const int listed = int(emotions().posEmoList.size() + emotions().nagEmoList.size());
    for (int i = listed; i < 24; ++i) AddEmotion("bored" + std::to_string(i), emotionType::bored, false);
}

void TurnFixture::EndTurnAfter(int turnNum, int dayNum) {
    round().turnNum = turnNum;
    round().dayNum = dayNum;
    // The pointer's tag and UI flag are reset before EndTurn, so that what an earlier turn left in
    // them does not carry over.
    MouseCtrl::Instance()->entity().tag = "mouse";
    MouseCtrl::Instance()->isOnUI = false;
    round().EndTurn();
}

int TurnFixture::plays(int sound) const { return Music::Instance()->music[sound]->playCount; }

std::string TurnFixture::clockText() const {
    return ChildOf(*game.Find(names::clock), ClockPart::text)->Get<Text>()->text;
}

std::string TurnFixture::bannerText() const { return round().turnShow->GetChild(0)->Get<Text>()->text; }

std::string TurnFixture::weekdayText() const { return round().dayShow->GetChild(0)->Get<Text>()->text; }

std::string TurnFixture::pointerTag() const { return MouseCtrl::Instance()->entity().tag; }

std::vector<std::string> TurnFixture::floatingTexts() const {
    std::vector<std::string> texts;
    game.scene().Visit([&](Entity& e) {
        // The full name with its suffix leaves out the template itself, which is called just
        // addNumber.
        if (e.name == "addNumber(Clone)") texts.push_back(e.Get<Text>()->text);
        return true;
    });
    return texts;
}
