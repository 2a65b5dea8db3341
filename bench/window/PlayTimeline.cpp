/*
 * Replays a script on the headless back end and sorts its game time into phases. After each frame
 * the game's own objects are asked what is going on, and the answer, with the day and turn, either
 * lengthens the last stretch or opens a new one. The stretches therefore touch end to end, which
 * the search for the longest run relies on. A script that does not parse, or content that does not
 * load, yields an error and no stretches.
 */
#include "PlayTimeline.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"
#include "脚本/CardBase.h"
#include "脚本/ChildParts.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventCtrl.h"

namespace {
// In the order that decides: a panel over the field says more than the turn under it.
Doing DoingNow() {
    if (Scene::Current().index() == 0) return Doing::Menu;
    RoundCtrl* round = RoundCtrl::Instance();
    // No RoundCtrl yet counts as the opening; returning here also guards the uses of `round`
    // below.
    if (!round) return Doing::Opening;
    if (PlayerCtrl::Instance()->isOver) return Doing::Over;
    if (round->teacher && round->teacher->activeSelf()) return Doing::Tutorial;
    if (round->isNight) {
        const Group* morning = ChildOf(*EmotionCtrl::Instance()->sleepPanel, SleepPart::morning)->Get<Group>();
        return morning && morning->alpha > 0 ? Doing::Morning : Doing::Night;
    }
    // A card held by a pressed button, or played: a click on a card that puts it back is no drag.
    const MouseCtrl& mouse = *MouseCtrl::Instance();
    if (mouse.isCheck && (Input::GetButton() || (mouse.onCard && mouse.onCard->Get<CardBase>()->isUse)))
        return Doing::Drags;
    if (EventCtrl::Instance()->entity().childCount() > 0) return Doing::Event;
    if (round->turnNum == 0) return Doing::Opening;
    return round->isInSwitch ? Doing::EnemyPhase : Doing::Turn;
}
}  // namespace

const char* NameOf(Doing doing) {
    // In the order of the enum, whose values index them. The assertion catches a missing name but
    // not two swapped ones, and Count itself has no name.
    static const char* const names[] = {"menu",        "tutorial",   "opening", "turn",    "card drags",
                                        "enemy phase", "desk event", "night",   "morning", "over"};
    static_assert(std::size(names) == static_cast<std::size_t>(Doing::Count));
    return names[static_cast<int>(doing)];
}

std::vector<std::pair<double, double>> Timeline::Spans(Doing doing) const {
    std::vector<std::pair<double, double>> spans;
    for (const Stretch& s : stretches)
        if (s.doing == doing) spans.emplace_back(s.from, s.to);
    return spans;
}

double Timeline::Seconds(Doing doing, double from, double to) const {
    double sum = 0;
    // Clips each span to the window: (10, 20) against 15 to 30 gives 20 - 15 = 5, while (0, 4)
    // comes out negative and counts as 0.
    for (const auto& [a, b] : Spans(doing)) sum += std::max(0.0, std::min(b, to) - std::max(a, from));
    return sum;
}

double Timeline::Longest(Doing doing) const {
    double longest = 0, start = 0, end = -1;
    for (const auto& [a, b] : Spans(doing)) {
        // Touching spans share the very same number, so only a gap starts a new run: (3, 5), (5,
        // 9), (12, 13) give 9 - 3 = 6. The initial end of -1 makes the first span start one.
        if (a > end) start = a;
        end = b;
        longest = std::max(longest, end - start);
    }
    return longest;
}

Timeline ReplayTimeline(const std::string& script) {
    Timeline timeline;
    ParsedScript parsed = ParseScript(script, "play");
    if (!parsed.error.empty()) return timeline.error = parsed.error, timeline;
    const ScriptHeader& h = parsed.header;
    Settings::Open("");
    for (const auto& [key, value] : h.settings.value_or(std::map<std::string, int>{})) Settings::SetInt(key, value);
    if (!RegisterScenes(GameOptions{h.english.value_or(true), h.touch.value_or(false)}))
        return timeline.error = "the game's content is damaged", timeline;
    auto backend = std::make_unique<HeadlessBackend>(
        Vec2{static_cast<float>(h.width.value_or(1280)), static_cast<float>(h.height.value_or(720))});
    // Taken before the move below: the engine then owns the back end, but the object stays where
    // it is for the player's resize callback.
    HeadlessBackend& screen = *backend;
    Engine engine(std::move(backend), h.seed.value_or(1));
    Time::SetSpeed(static_cast<float>(h.speed.value_or(1)));
    SceneManager::LoadNow(h.scene.value_or(0));
    ScriptPlayer player(std::move(parsed.commands), {}, {}, [&screen](Vec2 pixels) { screen.SetScreenSize(pixels); });
    engine.SetInputSource([&player](InputState& input) { return player.Next(input); });
    engine.SetFrameSeconds([&player] { return player.frameSeconds(); });
    double seconds = 0;
    while (engine.Frame() && player.error().empty() && !player.finished()) {
        double before = seconds;
        seconds += Time::deltaTime();
        Doing doing = DoingNow();
        // Outside scene 1 the day and turn are recorded as 0.
        RoundCtrl* round = Scene::Current().index() == 1 ? RoundCtrl::Instance() : nullptr;
        int day = round ? round->dayNum : 0, turn = round ? round->turnNum : 0;
        auto& all = timeline.stretches;
        if (!all.empty() && all.back().doing == doing && all.back().day == day && all.back().turn == turn)
            all.back().to = seconds;
        else
            all.push_back({doing, before, seconds, day, turn});
    }
    timeline.error = player.error();
    SceneManager::Unload();
    return timeline;
}
