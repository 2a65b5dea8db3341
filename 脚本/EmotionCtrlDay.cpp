// From the night to the next day: the over-night button, the morning with its offer of
// twelve cards, and the start of the day with the rebuilt deck.
#include <algorithm>
#include <string>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/ChildParts.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/SceneFade.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
constexpr Vec3 kParked{99, 99, 0};

/// The music of the day that `dayNum` counts.
Sound DayMusicOf(int dayNum) { return dayNum == 5 ? Sound::FinalDayMusic : Sound::DayMusic; }

// Recurses because a tween belongs to the entity it runs on: stopping the card's root alone would
// leave its child parts animating.
void KillTweensBelow(Entity& e) {
    KillTweens(e);
    for (int i = 0; i < e.childCount(); ++i) KillTweensBelow(*e.GetChild(i));
}

/// Leaves its slot for the off-screen point as a deck entry. A hover or swap tween still
/// running would go on scaling it there, to a card that covers the screen.
void Park(Entity& card) {
    KillTweensBelow(card);
    // Once detached, a local scale of one is also the world scale, whatever scaling the slot
    // applied.
    card.SetParent(nullptr);
    card.localScale = Vec3::One();
    card.SetPosition(kParked);
    CardBase& base = *card.Get<CardBase>();
    base.isShow = false;
    base.isOn = false;
    // Its clones are the hand's cards: a swap cut short by the day start left it switched off.
    card.Get<TriggerArea>()->enabled = true;
}
}  // namespace

Sequence EmotionCtrl::_InsOverNightBtn() {
    co_await Wait{2.5};
    StartSequence(RevealButton(ChildOf(*sleepPanel, SleepPart::overNightButton)->ref()));
}

// Alpha makes the button visible, while the raycast flag and the trigger area let the pointer
// reach it, so the three are switched together. The pulse to 1.1 and back takes 0.2 s.
Sequence EmotionCtrl::RevealButton(Ref<Entity> button) {
    Music::Play(Sound::Hover);
    button->Get<Group>()->alpha = 1;
    button->Get<Group>()->blocksRaycasts = true;
    button->Get<TriggerArea>()->enabled = true;
    Destroy(Instantiate(*PlayerCtrl::Instance()->UIParticle, button->position()), 1);
    TweenScale(*button, 1.1f, 0.1f);
    co_await Wait{0.1};
    TweenScale(*button, 1, 0.1f);
}

// Runs in three stages: the composed card leaves, the day data changes behind the dark screen,
// then the morning fades in and deals its offer. It ends by revealing the start-day button.
Sequence EmotionCtrl::_SwitchNight() {
    CardCtrl* cards = CardCtrl::Instance();
    Ref<Entity> card = cards->FinalCard;
    if (card) TweenScale(*card, 260, 0.2f);
    if (cards->_cardLight) {
        TweenScale(*cards->_cardLight, 0, 0.3f);
        Destroy(cards->_cardLight.Get(), 0.3f);
    }
    co_await Wait{0.2};
    if (card) TweenScale(*card, 0, 0.5f);
    co_await Wait{0.5};
    if (card) {
        // Shrunk to 0 by now, the card is moved away first and only then returned to full scale,
        // so it does not flash up in the panel. It is kept because RebuildDeck adds it to the
        // deck.
        card->SetPosition(kParked);
        card->localScale = Vec3::One();
    }
    TweenAlpha(*ChildOf(*CompositionArea(), CompositionPart::doneLabel), 0, 0.5f);
    TweenAlpha(*ChildOf(*CompositionArea(), CompositionPart::nightTitle), 0, 0.5f);
    SceneFade::Instance()->FadeTo(1, 2);
    // Covers the 2 s fade and one second more, so the picture, clock and day label change unseen.
    co_await Wait{3};

    sleepPanel->Get<Image>()->sprite = dayImage;
    PlayerCtrl* player = PlayerCtrl::Instance();
    // Full only for the morning; RebuildDeck sets it back to 0 when the day starts.
    player->determination = player->fullDetermination;
    dayChooseCard.clear();
    ChildOf(*RoundCtrl::Instance()->clock, ClockPart::hand)->localRotation = 90;
    RoundCtrl* round = RoundCtrl::Instance();
    round->insList.clear();
    round->insList1.clear();
    // Raised before the label and the music are chosen, since both describe the coming day.
    // Leaving day 4 gives 5, so the label reads 5/5 and FinalDayMusic is prepared.
    round->dayNum++;
    const std::string day = std::to_string(round->dayNum);
    round->DayShow->Get<Text>()->text = LanguageCtrl::Instance()->isEnglish ? "Day " + day + "/5" : "第" + day + "/5天";
    co_await Wait{1};

    Music::Play(Sound::Night);
    Music::Play(Sound::MorningMusic);
    Music::Stop(Sound::SleepMusic);
    Music::Prepare(DayMusicOf(round->dayNum));
    SceneFade::Instance()->FadeTo(0, 2);
    co_await Wait{1.5};

    TweenAlpha(*MorningScreen(), 1, 0.5f);
    co_await Wait{0.5};
    PulseTitle(*ChildOf(*MorningScreen(), MorningPart::title));
    co_await Wait{0.15};

    const std::vector<Ref<Entity>> offer = CardCtrl::Instance()->Random12Cards();
    Entity* slots = FirstDescendant(*ChildOf(*MorningScreen(), MorningPart::slots), 3);
    // The smaller count wins, so neither list is read past its end: 12 cards and 10 slots would
    // show 10.
    const int shown = std::min(static_cast<int>(offer.size()), slots->childCount());
    for (int i = 0; i < shown; ++i) {
        Music::Play(Sound::Hover);
        Entity& clone = *Instantiate(*offer[i], slots->GetChild(i));
        CardBase& base = *clone.Get<CardBase>();
        CardCtrl* pools = CardCtrl::Instance();
        (base.isArrow ? pools->arrow6Cards : pools->noArrow6Cards).push_back(clone.ref());
        base.isShow = true;
        clone.localScale = Vec3::One() * 150;
        // The clone can be destroyed during any of the waits below, so it is checked again after
        // each one. It joins dayChooseCard only after surviving the growth; one that vanished
        // earlier is never listed. Each card takes one frame plus 0.14 s, about 1.7 s of waits for
        // twelve.
        Ref<Entity> offered = clone.ref();
        co_await NextFrame{};
        if (!offered) continue;
        TweenScale(*offered, 175, 0.1f);
        co_await Wait{0.1};
        if (!offered) continue;
        TweenScale(*offered, 150, 0.1f);
        dayChooseCard.push_back(offered);
        co_await Wait{0.04};
        if (offered) Burst(*PlayerCtrl::Instance()->emoParticle, offered->position() + Vec3{0, 1, 0}, 110);
    }
    co_await Wait{2};
    StartSequence(RevealButton(ChildOf(*sleepPanel, SleepPart::startDayButton)->ref()));
}

// The offer shrinks away, the deck is rebuilt in the dark, and only after the fade-in does the
// round restart. offerFading is raised before the first wait and lowered at the end of
// RebuildDeck, which covers the whole time the cards are being moved.
Sequence EmotionCtrl::_SwitchDay() {
    offerFading = true;
    TweenAlpha(*MorningScreen(), 0, 0.5f);
    TweenAlpha(*ChildOf(*MorningScreen(), MorningPart::title), 0, 0.5f);
    // By index: a swap still under way may add its card meanwhile.
    for (std::size_t i = 0; i < dayChooseCard.size(); ++i) {
        // A copy, not a reference: the list may grow during the wait and move its storage.
        Ref<Entity> card = dayChooseCard[i];
        if (!card) continue;
        TweenScale(*card, 175, 0.1f);
        co_await Wait{0.1};
        if (card) TweenScale(*card, 0, 0.1f);
    }
    // Lets the last card finish its 0.1 s shrink before the screen darkens.
    co_await Wait{0.2};
    SceneFade::Instance()->FadeTo(1, 2);
    co_await Wait{2};

    RebuildDeck();
    co_await Wait{2};

    SceneFade::Instance()->FadeTo(0, 1.5f);
    RoundCtrl* round = RoundCtrl::Instance();
    Music::Play(DayMusicOf(round->dayNum));
    co_await Wait{1.5};

    SetPanelMode(false);
    round = RoundCtrl::Instance();
    // Reset before the clock is drawn, because the clock shows this turn.
    round->turnNum = 0;
    // The new day opens on a fresh clock and full energy, not on yesterday's last turn.
    round->ShowTurnOnClock();
    PlayerCtrl::Instance()->energy = PlayerCtrl::Instance()->maxEnergy;
    round->isInSwitch = false;
    round->isNight = false;
    // Comes last, so the round moves on from turn 0 with full energy and both flags already down.
    round->EndTurn();
}

// Has no waits, so no other sequence can see the deck half built. Old cards leave first, then the
// offer and the composed card come in, and the night's references are dropped at the end.
void EmotionCtrl::RebuildDeck() {
    Music::Stop(Sound::MorningMusic);
    sleepPanel->Get<Group>()->blocksRaycasts = false;
    sleepPanel->Get<Group>()->alpha = 0;

    PlayerCtrl* player = PlayerCtrl::Instance();
    player->deckNoArrow.clear();
    player->deckArrow.clear();
    // On the second morning the cards that leave are the starting templates, which stay.
    const bool destroyLeaving = RoundCtrl::Instance()->dayNum >= 3;
    for (int i = static_cast<int>(player->deck.size()) - 1; i >= 0; --i) {
        Ref<Entity> card = player->deck[i];
        // Only live cards with a non-zero extraCardNum stay in the deck from one day to the next.
        if (PlayerCtrl::IsLive(card) && card->Get<CardBase>()->extraCardNum != 0) continue;
        player->deck.erase(player->deck.begin() + i);
        if (destroyLeaving) Destroy(card.Get());
    }
    player->haveCard.clear();

    for (const Ref<Entity>& card : dayChooseCard) {
        if (!card) continue;  // swapped away: its successor is on the list
        Park(*card);
        (card->Get<CardBase>()->isArrow ? player->deckArrow : player->deckNoArrow).push_back(card);
        player->deck.push_back(card);
    }
    CardCtrl* cards = CardCtrl::Instance();
    Park(*cards->FinalCard);
    player->deck.push_back(cards->FinalCard);
    player->determination = 0;

    // Walks over pointers to the four fields, so each pick is destroyed and its own field emptied.
    for (Ref<Entity>* pick : {&cards->cardBase, &cards->cardEffect1, &cards->cardEffect2, &cards->cardExtra}) {
        Destroy(pick->Get());
        *pick = {};
    }
    // Only the reference goes; the card itself lives on in the deck.
    cards->FinalCard = {};
    for (int i = static_cast<int>(cards->recordEvent.size()) - 1; i >= 0; --i) Destroy(cards->recordEvent[i].Get());
    cards->recordEvent.clear();
    // The pools also just forget their entries, since the morning's clones in them are now deck
    // cards.
    cards->noArrow6Cards.clear();
    cards->arrow6Cards.clear();
    // Every entry can be dereferenced here: the kept ones passed IsLive and the others were just
    // parked.
    for (const Ref<Entity>& card : player->deck) card->Get<CardBase>()->_isConsume = false;
    offerFading = false;
}
