// The card-driven positive attack and the outcome of the answered desk event: damage to all,
// the queued emotions, a character chosen or granted at random, health, determination, and
// then the next turn unless the character choice will start it.
#include <string>

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "脚本/CardCtrl.h"
#include "脚本/Character.h"
#include "脚本/CharacterShow.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/EmotionWalk.h"
#include "脚本/HurtNumber.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
constexpr Vec3 kDesk{6, 1.5f, 0};

/// A gain of the player's, rising from the heart above the HUD.
void FloatAtHeart(Entity& numberTemplate, const std::string& text) {
    Entity* number = HurtNumber::Float(numberTemplate, PlayerCtrl::Instance()->heart->position(), text);
    if (auto* label = number->GetInChildren<Text>()) label->sortingOrder = 100;
}

void HurtAll(const std::vector<Ref<Entity>>& list, int damage) {
    // The check before each hit passes over an emotion that an earlier hit in the same walk has
    // destroyed.
    for (const Ref<Entity>& e : list)
        if (e) e->Get<Emotion>()->Hurt(damage, false);
}
}  // namespace

void RoundCtrl::PosAttack() { StartSequence(_PosAttack()); }

// Lets each positive emotion act and then deal its death damage, from the end of the list to the
// front, in extraAttackNum + 1 passes: with 1 there are two, and the second is marked by a
// floating text.
Sequence RoundCtrl::_PosAttack() {
    for (int pass = 0; pass <= extraAttackNum; ++pass) {
        for (int i = LastIndex(EmotionCtrl::Instance()->posEmoList); i >= 0; --i) {
            // Looked up anew at each step, because the list can shrink during the wait below; an
            // index that no longer yields an emotion is skipped.
            Emotion* emo = EmotionAt(EmotionCtrl::Instance()->posEmoList, i);
            if (!emo) continue;
            if (pass > 0)
                HurtNumber::Float(*PlayerCtrl::Instance()->addNumber, emo->entity().position(),
                                  Localised("AGAIN！", "再来一次！"));
            emo->emoEffect();
            emo->DeathDamage();
            co_await Wait{0.5};
        }
    }
}

// Applies the stored results of the desk event in a fixed order: damage, queued emotions,
// characters, health, determination, next turn. Each result is reset once used, so that the next
// event does not apply it again.
Sequence RoundCtrl::ChooseTrigger() {
    // True by default; the character choice below turns it off to hold back the turn.
    canStart = true;
    isChoose = false;

    if (allDamage > 0) {
        // Copies: the hits may set off reactions that change the lists.
        const std::vector<Ref<Entity>> negatives = EmotionCtrl::Instance()->nagEmoList;
        // Both copies are taken before the first hit, so an emotion that joins either list because
        // of the hits takes no damage from them.
        const std::vector<Ref<Entity>> positives = EmotionCtrl::Instance()->posEmoList;
        HurtAll(negatives, allDamage);
        HurtAll(positives, allDamage);
        allDamage = 0;
        co_await Wait{1.2};
    }

    // Walked by index, which stays usable if insList grows during the waits, where an iterator
    // might not.
    for (std::size_t k = 0; k < insList.size(); ++k) {
        StartSequence(ScaleChangeObjFast(desk, 0.9f));
        InsEmo(insList[k]);
        Music::Play(Sound::DayPlace);
        co_await Wait{0.3};
    }

    if (isChooseCharacter) {
        canStart = false;
        isChooseCharacter = false;
        CardCtrl::Instance()->InsCharacterChoose();
    }
    if (isRandomCharacter) {
        isRandomCharacter = false;
        InsRandomCharacter();
    }

    PlayerCtrl* player = PlayerCtrl::Instance();
    if (addHealth > 0) {
        player->health = player->health < 50 ? player->health + addHealth : 100;
        FloatAtHeart(*player->addNumber, Localised("Health+", "精神值+") + std::to_string(addHealth) + "!");
        addHealth = 0;
    }
    if (addDetermination > 0) {
        player->fullDetermination += addDetermination;
        FloatAtHeart(*player->posHurtNumber,
                     Localised("Determination+", "决心+") + std::to_string(addDetermination) + "!");
        addDetermination = 0;
    }

    co_await Wait{0.5};
    // Cleared only now, because the loop above reads the list across its waits.
    insList.clear();
    // Tested after the last wait, so a change of canStart during that half second still counts.
    if (canStart) StartTurn();
}

void RoundCtrl::InsRandomCharacter() {
    Music::Play(Sound::Fanfare);
    std::vector<Ref<Entity>>& offers = CardCtrl::Instance()->characterList;
    // A random index is drawn only when there is an offer. The -1 marks an empty list, which still
    // gets the fanfare and the desk's pulse but no character.
    const int index = offers.empty() ? -1 : Random::Range(0, static_cast<int>(offers.size()));
    StartSequence(ScaleChangeObjFast(desk, 0.9f));
    if (index < 0) return;
    if (Entity* character = offers[index]->Get<CharacterShow>()->character.Get()) Character::Join(*character, kDesk);
    // offers refers to CardCtrl's own list, so this takes the entry out for later picks too and it
    // is not granted twice.
    offers.erase(offers.begin() + index);
}
