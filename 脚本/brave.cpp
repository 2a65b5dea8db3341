/*
 * Act chooses the prey and BraveMove carries out the attack over about a second. Standing on a
 * tile is recorded twice, in the tile's `emotion` and the emotion's `ground`, and the move has to
 * update both. The prey is hurt first, then the old tile is released, and only then is the new one
 * taken.
 */
#include "脚本/brave.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"

void brave::Act(Emotion& self) const {
    // Without a tile there is no prey, and it shakes.
    Ground* own = self.Tile();
    Ground* prey = own ? GroundCtrl::Instance()->FirstNeighbour(
                             *own, false,
                             [&](Ground& tile) {
                                 Emotion* other = StandingOn(tile);
                                 // Strictly weaker: health 3 takes a 2 but not another 3.
                                 return other && other->isNagtive && !other->isDeath && other->health < self.health;
                             })
                       : nullptr;
    if (prey)
        self.StartSequence(BraveMove(Ref<Emotion>(&self), prey->emotion));
    else
        Shake(self);
}

Sequence brave::BraveMove(Ref<Emotion> self, Ref<Entity> _target) {
    Music::Play(Sound::Charge);
    Ref<Emotion> prey(_target->Get<Emotion>());
    // The tile the brave one heads for, fixed now: the prey may still flee from it.
    Ref<Entity> preyTile = prey->ground;
    // Drawn under the brave one as it moves in.
    prey->Body()->Get<SpriteRenderer>()->sortingOrder -= 1;
    prey->Plate()->Get<SpriteRenderer>()->sortingOrder -= 1;
    prey->Label()->sortingOrder -= 1;
    TweenScale(self->entity(), 1.35f, 0.3f);
    if (preyTile) TweenPosition(self->entity(), preyTile->position(), 0.5f);
    co_await Wait(0.25);
    // The damage is the prey's health at this moment, so health gained since the choice is covered
    // as well.
    if (prey) prey->Hurt(prey->health, true);
    co_await NextFrame();
    // Without this the old tile would go on pointing at an emotion that has left it.
    if (Ground* old = self->Tile()) old->emotion = {};
    co_await NextFrame();
    self->ground = preyTile;
    if (preyTile) preyTile->Get<Ground>()->emotion = self->entity().ref();
    // The two 0.25 s waits cover the 0.5 s glide, so the squash to 0.75 begins on arrival.
    co_await Wait(0.25);
    TweenScale(self->entity(), 0.75f, 0.1f);
    co_await Wait(0.1);
    TweenScale(self->entity(), 1, 0.2f);
    co_await Wait(0.2);
    self->AddBuff(PlayerCtrl::Instance()->haveSuperBrave ? 3 : 1);
}
