/*
 * Runs an event option from lock to reward. Awake settles the lock once, the trigger callbacks
 * write the hint and mark a locked option as hovered, and Update turns a click on a locked one
 * into a shake. A click on an open one starts ScaleChange, which closes the event to its sibling,
 * flies it off, has EventCtrl show the result and passes the rewards to RoundCtrl about 1.2 s
 * after the click. The state both options share is the parent group's blocksRaycasts, read through
 * EventOpen.
 */
#include "脚本/事件/EventButton.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/ChildParts.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/HoverClick.h"
#include "脚本/UI/GlossaryCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventCtrl.h"
#include "脚本/事件/OptionHint.h"
#include "脚本/事件/ResultText.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
/// The positive kind a lock asks for; lockType counts from none, emotionType from happy.
emotionType KindOf(lockType lock) { return static_cast<emotionType>(static_cast<int>(lock) - 1); }
}  // namespace

void EventButton::Describe(Fields& f) {
    f("isOn", isOn);
    f("isUnlock", isUnlock);
    f("lockType", lockType);
    f("isChooseCharacter", isChooseCharacter);
    f("isRandomCharacter", isRandomCharacter);
    f("addHealth", addHealth);
    f("addDetermination", addDetermination);
    f("result", result);
    f("englishresult", englishresult);
    f("allDamage", allDamage);
    f("insList", insList);
    f("insList1", insList1);
}

void EventButton::Awake() {
    // An option without a lock is open at once. The order of the tests also keeps none, which
    // KindOf would turn into -1, out of KindOnField.
    if (lockType == lockType::none || KindOnField()) isUnlock = true;
    ChildOf(entity(), OptionPart::lockIcon)->SetActive(!isUnlock);
}

bool EventButton::KindOnField() const {
    for (const Ref<Entity>& e : EmotionCtrl::Instance()->posEmoList) {
        const Emotion* emo = e ? e->Get<Emotion>() : nullptr;
        if (emo && emo->emoType == KindOf(lockType)) return true;
    }
    return false;
}

bool EventButton::EventOpen() const {
    const Entity* event = entity().parent();
    const Group* group = event ? event->Get<Group>() : nullptr;
    // Without a parent or a group there is nothing to close, so the option counts as open.
    return !group || group->blocksRaycasts;
}

void EventButton::Update() {
    if (isOn || m_lockedOn) ExplainWords();
    GameButton::Update();
    // A click on a locked option says why nothing happens.
    bool lockedOn = m_lockedOn;
    if (HoverClicked(entity(), lockedOn, IsMobile(), /*ready=*/true)) {
        // Only OnTriggerEnter sets this again, so the pointer must leave and return before another
        // click shakes the option.
        m_lockedOn = false;
        ShowHint(LockHint(*this));
        StartSequence(Shake());
    }
}

void EventButton::ExplainWords() const {
    const Entity& label = *ChildOf(entity(), OptionPart::label);
    const Entity* hint = ChildOf(*entity().parent(), EventPart::hint);
    std::vector<Rect> avoid{GlossaryCtrl::Bounds(entity())};
    if (hint) avoid.push_back(GlossaryCtrl::Bounds(*hint));
    GlossaryCtrl::Hover(label.Get<Text>()->text + "\n" + (hint ? hint->Get<Text>()->text : ""),
                        GlossaryCtrl::LineHeight(label), avoid);
}

void EventButton::ShowHint(const std::string& hint) const {
    if (Entity* label = ChildOf(*entity().parent(), EventPart::hint)) label->Get<Text>()->text = hint;
}

Sequence EventButton::Shake() {
    // Five steps of 0.05 s, ending on 0 so the option is left upright.
    for (float degrees : {6.f, -6.f, 4.f, -3.f, 0.f}) {
        TweenRotation(entity(), degrees, 0.05f);
        co_await Wait{0.05};
    }
}

bool EventButton::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

void EventButton::Clicked() {
    isOn = false;
    StartSequence(ScaleChange());
}

void EventButton::OnTriggerEnter(Entity& other) {
    if (IsPanelPointer(other)) ShowHint(isUnlock ? JoinLines(RewardLines(*this)) : LockHint(*this));
    if (IsPanelPointer(other) && !isUnlock) m_lockedOn = true;
    GameButton::OnTriggerEnter(other);
}

void EventButton::OnTriggerExit(Entity& other) {
    if (IsPanelPointer(other)) {
        ShowHint("");
        m_lockedOn = false;
    }
    GameButton::OnTriggerExit(other);
}

Sequence EventButton::ScaleChange() {
    Music::Play(Sound::Click);
    SetPanelMode(false);
    // EventOpen reads this, so from here on neither option is Ready.
    entity().parent()->Get<Group>()->blocksRaycasts = false;
    TweenFill(*ChildOf(entity(), OptionPart::fill), 1, 0.4f);
    TweenScale(entity(), 0.85f, 0.2f);
    co_await Wait{0.2};

    TweenScale(entity(), 1, 0.2f);
    co_await Wait{0.4};

    Entity& event = *entity().parent();
    TweenPositionY(event, event.position().y + 10, 0.8f);
    co_await Wait{0.2};

    EventCtrl* events = EventCtrl::Instance();
    TweenImageAlpha(events->entity(), 0, 0.5f);
    events->entity().Get<Group>()->blocksRaycasts = false;
    ResultText& shown = *events->eventShow->Get<ResultText>();
    // Both strings must be in place before ShowResult, whose typing starts from them.
    shown.result = LanguageCtrl::Instance()->isEnglish ? englishresult : result;
    shown.rewards = JoinLines(RewardLines(*this));
    events->ShowResult();
    co_await Wait{0.2};

    Entity& picture = *ChildOf(*EventCtrl::Instance()->eventShow, EventPart::picture);
    TweenScale(picture, 2.1f, 0.2f);
    co_await Wait{0.2};

    TweenScale(*ChildOf(*EventCtrl::Instance()->eventShow, EventPart::picture), 1.9f, 0.2f);
    HandOverRewards();
    // Comes last because this sequence belongs to a child of the event. The delay of 1 also lets
    // the 0.8 s rise finish, which has about 0.2 s left by now.
    Destroy(entity().parent(), 1);
}

void EventButton::HandOverRewards() {
    RoundCtrl* round = RoundCtrl::Instance();
    round->allDamage = allDamage;
    // Zero leaves the value already in RoundCtrl alone, whereas allDamage above is overwritten
    // even by 0. The flags are only raised here, and the lists only appended to.
    if (addHealth > 0) round->addHealth = addHealth;
    if (addDetermination > 0) round->addDetermination = addDetermination;
    if (isChooseCharacter) round->isChooseCharacter = true;
    if (isRandomCharacter) round->isRandomCharacter = true;
    round->insList.insert(round->insList.end(), insList.begin(), insList.end());
    round->insList1.insert(round->insList1.end(), insList1.begin(), insList1.end());
    // Must follow the writes above: it may set isChoose at once, and the rewards have to be in
    // RoundCtrl by then.
    EventCtrl::Instance()->eventShow->Get<ResultText>()->RewardsHandedOver();
}
