/*
 * Drives the event scene for the tests: it opens the scene in a chosen language and input mode,
 * puts events and emotions into it, and plays the pointer. Open has to come first, since the other
 * helpers work on the loaded scene and Tap follows the touch mode it stored. A test then usually
 * shows an event, waits for its options and picks one.
 */
#include "tests/events/EventScene.h"

#include "platform/Components.h"
#include "platform/Settings.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "脚本/事件/Event.h"

void EventScene::Open(bool english, bool touch, const std::function<void()>& beforeStart) {
    m_touch = touch;
    // The tutorial holds the week back until its start button, which the tests never press.
    Settings::SetInt("IsTeach", 1);
    ASSERT_TRUE(RegisterScenes({.english = english, .touch = touch}));
    game.LoadScene(1);
    // Runs after loading but before the first frame, so changes to templates and event lists are
    // in place when the scene starts.
    if (beforeStart) beforeStart();
    game.Frames(1);
    round().teacher->SetActive(false);
    game.Move(0, -5.5f);
    game.Frames(1);
}

void EventScene::OpenWith(const std::string& id, bool english, bool touch, const std::function<void(Entity&)>& adjust) {
    Open(english, touch, [&] {
        Entity& event = Template(id);
        if (adjust) adjust(event);
        // With a single entry in the list, the draw from it can only give this event.
        events().eventList1 = {&event};
    });
}

Entity& EventScene::Show(int turnNum, int dayNum, bool isFull, bool isFinal) {
    round().turnNum = turnNum;
    round().dayNum = dayNum;
    events().InsEvent(isFull, isFinal);
    mouse().entity().tag = "mouse1";
    mouse().isOnUI = true;
    Entity& controller = events().entity();
    // The newest event is the last child; earlier ones may still stand before it.
    return *controller.GetChild(controller.childCount() - 1);
}

void EventScene::UntilOptionsOpen(Entity& event) {
    const Ref<Entity> shown = event.ref();
    // The Ref turns null if the event is destroyed while waiting, which ends the loop before
    // Option is called on it. The wait is capped at 20 s.
    for (int i = 0; i < 60 * 20 && shown && !Option(*shown, 1).Get<TriggerArea>()->enabled; ++i) game.Frames(1);
    ASSERT_TRUE(shown && Option(*shown, 1).Get<TriggerArea>()->enabled) << "the options never opened";
}

void EventScene::Tap(Vec3 at) {
    if (!m_touch) {
        game.Click(at.x, at.y);
        return;
    }
    game.Touch(at.x, at.y);
    game.Frames(3);
    game.Lift();
}

Entity* EventScene::OpenOption(Entity& event) {
    const std::vector<int> open = screen::OpenOptions(event);
    return open.empty() ? nullptr : &Option(event, open.front());
}

Entity& EventScene::Template(const std::string& id) {
    return *game.scene().FindTemplate(names::Event(content().Event(id)));
}

std::string EventScene::IdOf(const Entity& event) {
    const std::string& name = event.Get<Event>()->eventName;
    for (const EventData& data : content().events)
        if (data.eventName == name) return data.id;
    return {};
}

Entity& EventScene::Place(emotionType kind) {
    Ref<Entity> placed = round().RandomInsEmotion(game.scene().FindTemplate(names::Emotion(kind)));
    return *placed;
}
