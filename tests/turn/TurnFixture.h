// A small game scene for the turn flow: the controllers with the entities they drive, a
// ground of 24 tiles, and emotions and an event controller that record when they are asked
// to act, so that the order and timing of the enemy phase can be read off a journal.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "tests/support/TestGame.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/GameTypes.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventCtrl.h"

/// Something the fixture was asked to do, and when (game time).
struct Act {
    std::string who;
    double at;
};

/// An emotion that only records: its own frame steps stay out of the way.
class RecordingEmotion : public Emotion {
    MW_BEHAVIOUR(RecordingEmotion)
public:
    std::vector<Act>* journal = nullptr;
    void Start() override {}
    void Update() override {}
    void emoEffect() override { journal->push_back({entity().name, Time::time()}); }
};

struct EventRequest {
    bool isFull, isFinal;
    double at;
};

class RecordingEventCtrl : public EventCtrl {
    MW_BEHAVIOUR(RecordingEventCtrl)
public:
    std::vector<EventRequest>* requests = nullptr;
    void InsEvent(bool isFull, bool isFinal) override { requests->push_back({isFull, isFinal, Time::time()}); }
};

class TurnFixture {
public:
    /// With `tutorial` the scene opens the tutorial panel and nothing runs by itself.
    /// `extra` adds to the scene before it starts.
    explicit TurnFixture(bool tutorial = true, bool english = true, const std::function<void(Scene&)>& extra = {});

    TestGame game;
    std::vector<Act> acts;
    std::vector<EventRequest> events;

    RoundCtrl& round() const { return *RoundCtrl::Instance(); }
    PlayerCtrl& player() const { return *PlayerCtrl::Instance(); }
    EmotionCtrl& emotions() const { return *EmotionCtrl::Instance(); }
    double now() const { return Time::time(); }

    /// An emotion on the grid, appended to its list; `onTile` false leaves its ground empty.
    Emotion& AddEmotion(const std::string& name, emotionType type, bool onTile = true, int lockTime = 0);
    /// An emotion template (for insList and insList1).
    Entity& EmotionTemplate(const std::string& name, emotionType type);
    /// Fills the grid up to 24 emotions that never act.
    void FillGrid();
    /// Ends the turn that `turnNum` says has been played on `dayNum`.
    void EndTurnAfter(int turnNum, int dayNum = 1);
    int plays(int sound) const;
    std::string clockText() const;
    std::string bannerText() const;
    std::string weekdayText() const;
    std::string pointerTag() const;
    /// Texts of the floating texts cloned from addNumber so far.
    std::vector<std::string> floatingTexts() const;
};
