/*
 * Drives the real game scene through a night by clicking at the positions of its entities and
 * letting game time pass. The constructor loads the scene and silences the tutorial; the other
 * methods then follow the night's order: record cards, sleep, picks, morning, day start and desk
 * event. Each step relies on the one before having finished, so the waits are part of the
 * sequence. Apart from Hold(), which works by touch, clicks end with the pointer parked at kAway
 * and a fixed step run, so that nothing stays hovered.
 */
#include "tests/night/NightGame.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Settings.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

namespace {
// Where the pointer waits between clicks: over nothing that reacts to it.
constexpr Vec2 kAway{-10, 5.8f};
}  // namespace

NightGame::NightGame(bool english, bool touch) {
    Settings::SetInt("IsTeach", 1);
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. The setting and the scenes must be in place before LoadScene.
    EXPECT_TRUE(RegisterScenes({.english = english, .touch = touch}));
    game.LoadScene(1);
    game.Frames(2);
    // With the tutorial put away and never started, no day opens by itself.
    round().teacher->SetActive(false);
    game.Move(kAway.x, kAway.y);
    game.Frames(1);
}

Entity& NightGame::fade() const { return *game.Find(names::fade); }

// The result of DrawFreeTile() is dereferenced directly, so the grid must still have a free tile.
Emotion& NightGame::Place(emotionType kind, int health) {
    Entity& shape = *game.scene().FindTemplate(names::Emotion(kind));
    Emotion& emotion = *GroundCtrl::Place(shape, *GroundCtrl::Instance()->DrawFreeTile(), false);
    emotion.health = health;
    return emotion;
}

// The cards are labelled "event 0", "event 1" and so on, which lets a test recognise them in the
// night's offer.
void NightGame::RecordEvents(int count) {
    for (int i = 0; i < count; ++i) cards().InsEventCard(Sprite::Named("desk"), "event " + std::to_string(i));
}

void NightGame::StartSleep() {
    round().turnNum = 10;
    round().isInSwitch = true;
    emotions().SleepTime();
    round().isNight = true;
}

void NightGame::SleepUntilNight() {
    StartSleep();
    // Last night's offer may still be listed, its cards gone.
    auto offered = [this] {
        const auto& offer = cards().chooseCard;
        return std::any_of(offer.begin(), offer.end(), [](const Ref<Entity>& card) { return static_cast<bool>(card); });
    };
    // Gives up after 2400 frames, 40 s at 60 frames a second, without reporting a failure; the
    // caller's next check has to notice it.
    for (int i = 0; i < 60 * 40 && !offered(); ++i) game.Frames(1);
}

void NightGame::Pick(int index) {
    game.Seconds(1);  // the whole offer is shown and its cool-down is over
    // A failure here leaves only Pick(), not the calling test, which runs on.
    ASSERT_LT(index, static_cast<int>(cards().chooseCard.size()));
    ClickAt(cards().chooseCard[index]->position());
}

void NightGame::Compose(int picks) {
    // Index 0 serves every time, since each pick brings a new offer.
    for (int pick = 0; pick < picks; ++pick) Pick(0);
    game.Seconds(3);
}

void NightGame::GoToMorning() {
    ClickAt(panel().GetChild(2)->position());
    game.Seconds(12);
}

void NightGame::StartDay() {
    ClickAt(panel().GetChild(3)->position());
    game.Seconds(10);
}

void NightGame::AnswerEvent() {
    Entity& events = EventCtrl::Instance()->entity();
    // Its options take the pointer once it has dropped in and they are switched on.
    auto ready = [&] {
        return events.childCount() > 0 && events.GetChild(0)->GetChild(3)->Get<TriggerArea>()->enabled;
    };
    // Waits at most 10 s, and the assertion after it tells a timeout from a ready event.
    for (int i = 0; i < 60 * 10 && !ready(); ++i) game.Frames(1);
    ASSERT_TRUE(ready()) << "no desk event on show";
    Entity& event = *events.GetChild(0);
    // Children 2 and 3 are the two options. A locked one is skipped, and with both locked the call
    // fails instead of clicking in vain.
    for (int i = 2; i <= 3; ++i) {
        if (!event.GetChild(i)->Get<EventButton>()->isUnlock) continue;
        ClickAt(event.GetChild(i)->position());
        game.Seconds(4);
        return;
    }
    ADD_FAILURE() << "no open option";
}

void NightGame::RunNight() {
    RecordEvents(3);
    SleepUntilNight();
    Compose();
    GoToMorning();
    StartDay();
}

void NightGame::ClickCard(const Entity& card) { ClickAt(card.position()); }

bool NightGame::ButtonShown(int child) const {
    Entity& button = *panel().GetChild(child);
    // Both are needed: full alpha says the fade-in has ended, the trigger says the button takes
    // clicks.
    return button.Get<Group>()->alpha == 1 && button.Get<TriggerArea>()->enabled;
}

void NightGame::Hold(Vec3 at, float seconds) {
    game.Touch(at.x, at.y);
    game.Seconds(seconds);
    game.Lift();
}

void NightGame::ClickAt(Vec3 at) {
    game.Click(at.x, at.y);
    game.Move(kAway.x, kAway.y);
    game.UntilFixedStep();
}
