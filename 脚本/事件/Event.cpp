/*
 * Plays a desk event in on timers. Start launches two sequences side by side: GetText takes the
 * text at 0.2 s and empties the label, and _ShowText types it out from 1.1 s. The gap between
 * those two waits is what has fullText filled before typing begins. The options start inactive and
 * are revealed in turn once the text is whole.
 */
#include "脚本/事件/Event.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/ChildParts.h"
#include "脚本/Music.h"
#include "脚本/事件/EventButton.h"
#include "脚本/本地化/Language.h"
#include "脚本/本地化/LanguageCtrl.h"

void Event::Describe(Fields& f) {
    f("eventName", eventName);
    f("englishName", englishName);
    f("delay", delay);
    f("isPlay", isPlay);
    f("fullText", fullText);
    f("currentText", currentText);
}

void Event::OnEnable() {
    eventName = entity().name;
    static constexpr std::string_view clone = "(Clone)";
    // Repeats until no marker is left, so a clone of a clone, "A(Clone)(Clone)", still becomes
    // "A".
    for (auto at = eventName.find(clone); at != std::string::npos; at = eventName.find(clone))
        eventName.erase(at, clone.size());
}

void Event::Start() {
    StartSequence(GetText());
    ChildOf(entity(), EventPart::picture)->Get<Group>()->alpha = 0;
    ShowText();
    const bool english = LanguageCtrl::Instance()->isEnglish;
    for (Entity* option : Options()) {
        // Its label's language holder starts only as it is revealed: what it will show then is
        // painted ahead meanwhile.
        const Entity& label = *ChildOf(*option, OptionPart::label);
        const Language* language = label.Get<Language>();
        if (auto* soon = option->Get<ShownSoon>(); soon && english && language)
            soon->texts = {{label.id(), language->englishText}};
        option->SetActive(false);
    }
    // _ShowText reads delay only after its 1.1 s wait, so scaling it here still counts: 0.1
    // becomes 0.04 s per character.
    if (english) delay *= 0.4f;
}

std::array<Entity*, 2> Event::Options() const {
    return {ChildOf(entity(), EventPart::firstOption), ChildOf(entity(), EventPart::lastOption)};
}

void Event::ShowText() { StartSequence(_ShowText()); }

Sequence Event::GetText() {
    // The text's language holder has switched it by then.
    co_await Wait{0.2};
    Text* text = ChildOf(entity(), EventPart::text)->Get<Text>();
    fullText = text->text;
    text->text.clear();
    text->whole = fullText;  // typed after the picture fades in: painted meanwhile
}

Sequence Event::_ShowText() {
    co_await Wait{1.1};
    TweenAlpha(*ChildOf(entity(), EventPart::picture), 1, 0.5f);
    // A sequence of its own, so its 1.8 s wait does not hold up the typing.
    StartSequence(PlayMusic());
    m_typing.Begin(fullText, delay);
    while (!m_typing.Write(*ChildOf(entity(), EventPart::text), currentText)) co_await NextFrame{};
    co_await Wait{0.3};
    for (Entity* shown : Options()) {
        Music::Play(Sound::Hover);
        Ref<Entity> option = shown->ref();
        option->SetActive(true);
        option->Get<EventButton>()->InsParticle();
        TweenScale(*option, 1.1f, 0.15f);
        co_await Wait{0.15};
        TweenScale(*option, 1, 0.15f);
        co_await Wait{0.3};
        // Enabled last, about 0.45 s after the option appears, when the pop to 1.1 and back has
        // settled.
        option->Get<TriggerArea>()->enabled = true;
    }
}

Sequence Event::PlayMusic() {
    if (isPlay) co_return;
    isPlay = true;
    Music::Play(Sound::Typing);
    co_await Wait{1.8};
    isPlay = false;
}
