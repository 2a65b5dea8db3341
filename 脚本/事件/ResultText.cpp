/*
 * Types the chosen result onto the desk display and raises RoundCtrl's isChoose when two things
 * have happened, in either order: _ShowText has finished and EventButton has reported its rewards.
 * Both paths end in GoOnWhenReady, where the first to arrive changes nothing.
 */
#include "脚本/事件/ResultText.h"

#include "platform/Components.h"
#include "脚本/ChildParts.h"
#include "脚本/Music.h"
#include "脚本/RoundCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

void ResultText::Describe(Fields& f) {
    f("delay", delay);
    f("result", result);
    f("isPlay", isPlay);
    f("currentText", currentText);
    f("rewards", rewards);
    f("rewardLabel", rewardLabel);
}

void ResultText::Start() {
    if (LanguageCtrl::Instance()->isEnglish) delay *= 0.4f;
}

void ResultText::ShowText() {
    // Both flags start afresh, or the previous event's would let the turn go on too early.
    m_typed = false;
    m_handedOver = false;
    StartSequence(_ShowText());
}

Sequence ResultText::_ShowText() {
    Music::Play(Sound::Typing);
    WriteRewards("");
    m_typing.Begin(result, delay);
    while (!m_typing.Write(*ChildOf(entity(), EventPart::text), currentText)) co_await NextFrame{};
    WriteRewards(rewards);
    m_typed = true;
    GoOnWhenReady();
}

void ResultText::Clear() {
    Text& text = *ChildOf(entity(), EventPart::text)->Get<Text>();
    text.text.clear();
    // Typewriter leaves the full text here too, so it is emptied with the visible part.
    text.whole.clear();
    WriteRewards("");
}

void ResultText::WriteRewards(const std::string& lines) {
    if (rewardLabel) rewardLabel->Get<Text>()->text = lines;
}

void ResultText::RewardsHandedOver() {
    m_handedOver = true;
    GoOnWhenReady();
}

void ResultText::GoOnWhenReady() {
    if (m_typed && m_handedOver) RoundCtrl::Instance()->isChoose = true;
}
