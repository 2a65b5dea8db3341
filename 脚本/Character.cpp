/*
 * Gives the player a companion's bonus as the companion awakes, and runs its hover card and its
 * entry into a slot. Awake passes characterNum to RunEffect, which picks one handler that writes
 * to PlayerCtrl. The pointer's enter and exit share isOn and _emoShow, while Join uses a slot's
 * child count as the sign that it is taken.
 */
#include "脚本/Character.h"

#include <array>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardCtrl.h"
#include "脚本/CharacterShow.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"

void Character::Describe(Fields& f) {
    f("isOn", isOn);
    f("emotionShow", emotionShow);
    f("characterNum", characterNum);
    f("_emoShow", _emoShow);
}

// At once, not a frame later: the turn that a pick starts reads the draw and the energy.
void Character::Awake() { RunEffect(characterNum); }

void Character::RunEffect(int n) {
    // A std::array: GCC's bounds check misreads a plain array of member function pointers.
    static constexpr std::array<void (Character::*)(), 9> effects = {
        &Character::Effect1, &Character::Effect2, &Character::Effect3, &Character::Effect4, &Character::Effect5,
        &Character::Effect6, &Character::Effect7, &Character::Effect8, &Character::Effect9,
    };
    // Effect numbers start at 1, so 9 reaches index 8. The default 0 falls outside the range and
    // grants nothing.
    if (n >= 1 && n <= static_cast<int>(effects.size())) (this->*effects[static_cast<std::size_t>(n - 1)])();
}

// This bonus and the next six set a flag, so granting one twice changes nothing more.
void Character::Effect1() { PlayerCtrl::Instance()->haveSuperHappy = true; }
void Character::Effect2() { PlayerCtrl::Instance()->haveSuperExcited = true; }
void Character::Effect3() { PlayerCtrl::Instance()->haveSuperBrave = true; }
void Character::Effect4() { PlayerCtrl::Instance()->haveSuperProud = true; }
void Character::Effect5() { PlayerCtrl::Instance()->haveAddBuff = true; }
void Character::Effect6() { PlayerCtrl::Instance()->haveCardDamage = true; }
void Character::Effect7() { PlayerCtrl::Instance()->haveEmoCreat = true; }
// This bonus and the next add to a number, so they pile up: two grants of this one raise drawNum
// by 4.
void Character::Effect8() { PlayerCtrl::Instance()->drawNum += 2; }
void Character::Effect9() { PlayerCtrl::Instance()->maxEnergy += 1; }

void Character::OnTriggerEnter(Entity& other) {
    // isOn stays set until the pointer leaves, so the sound, burst and card come once per visit.
    if (!IsPlayPointer(other) || isOn) return;
    Music::Play(Sound::Hover);
    Burst(*PlayerCtrl::Instance()->emoParticle, entity().position(), 10);
    Entity* slot = PlayerCtrl::CardSlot();
    // The card slot is shared with other previews, so a detail card is made only while the slot is
    // empty.
    if (!_emoShow && emotionShow && slot && slot->childCount() == 0) {
        Entity* card = Instantiate(*emotionShow, slot);
        // CharacterShow::Start returns early on this flag. It must be set before Start runs, or
        // the detail card would get the glow of a choice card.
        card->Get<CharacterShow>()->isShow = true;
        if (auto* animator = card->Get<Animator>()) {
            animator->enabled = true;
            animator->SetTrigger("show");
        }
        _emoShow = card->ref();
    }
    TweenScale(entity(), 1.1f, 0.2f);
    isOn = true;
}

void Character::OnTriggerExit(Entity& other) {
    if (!IsPlayPointer(other)) return;
    TweenScale(entity(), 1, 0.2f);
    if (_emoShow) Destroy(_emoShow.Get());
    isOn = false;
}

Entity* Character::Join(Entity& characterTemplate, Vec3 from) {
    Entity& box = *CardCtrl::Instance()->characterBox;
    Entity* slot = nullptr;
    // The loop runs on to the end, but the test on slot keeps the first empty place.
    for (Entity* place : box.children())
        if (!slot && place->childCount() == 0) slot = place;
    // With no empty place nothing is made, so callers must expect null.
    if (!slot) return nullptr;
    // The clone becomes the slot's child at once, which marks the slot as taken while the
    // character is still flying in.
    Entity* character = Instantiate(characterTemplate, from, 0, slot);
    TweenPosition(*character, slot->position(), 0.7f);
    TweenScale(*character, character->localScale, 0.5f).From(0);
    return character;
}
