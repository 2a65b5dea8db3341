/*
 * Finds the shared behaviour object for an emotionType and supplies the defaults a kind can
 * override. Each call is given the Emotion it concerns, so health and other changing data stay
 * there and one object serves every emotion of its kind. The list walks let a kind act on many
 * emotions at once.
 */
#include "脚本/EmotionKind.h"

#include <iterator>

#include "platform/Tween.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/angry.h"
#include "脚本/anxious.h"
#include "脚本/awkward.h"
#include "脚本/bored.h"
#include "脚本/brave.h"
#include "脚本/confused.h"
#include "脚本/excited.h"
#include "脚本/exhaustion.h"
#include "脚本/fear.h"
#include "脚本/guilty.h"
#include "脚本/happy.h"
#include "脚本/hate.h"
#include "脚本/loneliness.h"
#include "脚本/proud.h"
#include "脚本/sad.h"

// The enum value is the array index, so a new kind needs its object at the matching place. The
// assertion checks only the count (anxious is 14, hence 15 entries); a swapped pair would still
// compile and give emotions the wrong behaviour.
const EmotionKind& EmotionKind::Of(emotionType type) {
    static const happy s_happy;
    static const excited s_excited;
    static const brave s_brave;
    static const proud s_proud;
    static const bored s_bored;
    static const sad s_sad;
    static const angry s_angry;
    static const awkward s_awkward;
    static const confused s_confused;
    static const fear s_fear;
    static const loneliness s_loneliness;
    static const guilty s_guilty;
    static const exhaustion s_exhaustion;
    static const hate s_hate;
    static const anxious s_anxious;
    // In emotionType order.
    static const EmotionKind* const kinds[] = {&s_happy,      &s_excited, &s_brave,      &s_proud,    &s_bored,
                                               &s_sad,        &s_angry,   &s_awkward,    &s_confused, &s_fear,
                                               &s_loneliness, &s_guilty,  &s_exhaustion, &s_hate,     &s_anxious};
    static_assert(std::size(kinds) == static_cast<std::size_t>(emotionType::anxious) + 1);
    return *kinds[static_cast<int>(type)];
}

// The entity outlives its shrink by 0.2 s, and its tile stays occupied until the destruction.
void EmotionKind::Leave(Emotion& self) const {
    TweenScale(self.entity(), 0, 0.8f);
    Behaviour::Destroy(&self.entity(), 1);
}

std::string EmotionKind::Label(const Emotion& self) const { return std::to_string(self.health); }

int EmotionKind::PlayerDamage(const Emotion& self) const { return self.health; }

Emotion* EmotionKind::StandingOn(const Ground& tile) { return tile.emotion ? tile.emotion->Get<Emotion>() : nullptr; }

// Goes by index because fn may append to the list and move its storage; entries added that way are
// visited in the same walk.
void EmotionKind::ForEach(std::vector<Ref<Entity>>& list, const std::function<void(Emotion&)>& fn) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) fn(*list[i]->Get<Emotion>());
}

void EmotionKind::ShootEveryPositive(Emotion& self, int damage) {
    auto& list = EmotionCtrl::Instance()->posEmoList;
    for (std::size_t i = 0; i < list.size(); ++i) self.HurtBullet(list[i], damage);
}

void EmotionKind::Shake(Emotion& self) { self.StartSequence(self.NoTarget()); }
