/*
 * Act plays the vanishing, lets Fire shoot, then takes the emotion off its tile and destroys it.
 * An empty `ground` marks an emotion that has already burst, so a second Act does nothing. Fire
 * changes neither tile nor emotion, and can be called apart from Act.
 */
#include "脚本/excited.h"

#include "platform/Tween.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"

void excited::Act(Emotion& self) const {
    if (!self.ground) return;  // already burst
    if (auto* area = self.entity().Get<TriggerArea>()) area->enabled = false;
    TweenScale(self.entity(), 1.4f, 0.8f);
    TweenAlpha(*self.Body(), 0, 0.5f);
    TweenScale(*self.Plate(), 0, 0.2f);
    // Must come before the tile is cleared: Fire looks for neighbours from Tile().
    Fire(self);
    self.Tile()->emotion = {};
    self.ground = {};
    // The delay equals the 0.8 s growth, the longest of the three tweens.
    Behaviour::Destroy(&self.entity(), 0.8f);
}

void excited::Fire(Emotion& self) {
    auto* player = PlayerCtrl::Instance();
    Behaviour::Destroy(Behaviour::Instantiate(*player->exciedBoomParticle, self.entity().position()), 1);
    Music::Play(Sound::Burst);
    if (player->haveSuperExcited) {
        auto& targets = EmotionCtrl::Instance()->nagEmoList;
        // Runs from the end, so an entry removed at the current index would not shift those still
        // to be visited.
        for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i)
            if (targets[i] && !targets[i]->Get<Emotion>()->isDeath) self.HurtBullet(targets[i], self.health);
        return;
    }
    GroundCtrl::Instance()->FirstNeighbour(*self.Tile(), true, [&](Ground& tile) {
        if (Emotion* other = StandingOn(tile); other && other->isNagtive && !other->isDeath)
            self.HurtBullet(tile.emotion, self.health);
        // Returning false for every tile keeps the search going, so all matching neighbours are
        // shot and not just the first.
        return false;
    });
}
