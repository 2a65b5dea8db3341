/*
 * Act summons emotions and moves this one; Leave plays the game's end. Leave starts three
 * sequences side by side on the same emotion: the dying effects, the shaking, and the fade to the
 * ending picture. Each holds a Ref, because the emotion can be destroyed during a wait, and the
 * loops test it before each round.
 */
#include "脚本/anxious.h"

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "脚本/AttackSense.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/SceneFade.h"

void anxious::Act(Emotion& self) const {
    if (self.lockTime > 0) {
        Shake(self);
        self.LockText();
        return;
    }
    // The first summon comes only after 0.5 s, so the move below is made before it.
    self.StartSequence(_anxiousIns(Ref<Emotion>(&self)));
    self.MoveToFreeNeighbour();  // with no free neighbour it stays
}

int anxious::PlayerDamage(const Emotion&) const { return 999; }

Sequence anxious::_anxiousIns(Ref<Emotion> self) {
    co_await Wait(0.5);
    // Summons fall at about 0.5, 0.95 and 1.4 s, and stop early if the emotion is gone.
    for (int i = 0; i < 3 && self; ++i) {
        self->QScaleChange();
        auto& templates = PlayerCtrl::Instance()->NagEmoList;
        if (!templates.empty()) self->InsEmo(templates[Random::Range(0, static_cast<int>(templates.size()))]);
        Music::Play(Sound::DayPlace);
        co_await Wait(0.45);
    }
}

// The ending: the anxious emotion stays, shakes the world and fades the game out.
void anxious::Leave(Emotion& self) const {
    Ref<Emotion> me(&self);
    self.StartSequence(AnixousDie(me));
    self.StartSequence(ContinueRotate(me));
    self.StartSequence(OverPanel(me));
}

Sequence anxious::AnixousDie(Ref<Emotion> self) {
    Music::Play(Sound::AnxiousDies);
    TweenScale(*self->Plate(), 0, 0.1f);
    Music::Stop(Sound::DayMusic);
    Music::Stop(Sound::FinalDayMusic);
    // Set before the first wait, so that whatever reads it, such as the settings button, closes at
    // once.
    PlayerCtrl::Instance()->isOver = true;
    AttackSense::Instance()->CameraShake(4, 0.1f);
    // Six shadows 0.6 s apart: the last appears at about 3 s and the loop ends at about 3.6 s,
    // when the body itself fades.
    for (int i = 0; i < 6 && self; ++i) {
        Vec3 at = self->entity().position();
        Entity* shadow = Behaviour::Instantiate(*EmotionCtrl::Instance()->anixousShadow, at);
        TweenScale(*shadow, 5, 1);
        TweenAlpha(*shadow, 0, 1);
        Behaviour::Destroy(shadow, 1);  // faded out by then
        Behaviour::Destroy(Behaviour::Instantiate(*PlayerCtrl::Instance()->emoParticle, at), 1);
        co_await Wait(0.6);
    }
    if (!self) co_return;
    TweenAlpha(*self->Body(), 0, 1);
    TweenScale(self->entity(), 8, 1);
}

Sequence anxious::ContinueRotate(Ref<Emotion> self) {
    // 100 rounds of three 0.08 s turns last about 24 s, well past the 9 s that OverPanel waits.
    for (int i = 0; i < 100 && self; ++i) {
        for (float degrees : {4.f, -4.f, 0.f}) {
            TweenRotation(self->entity(), degrees, 0.08f);
            co_await Wait(0.08);
        }
    }
}

Sequence anxious::OverPanel(Ref<Emotion> self) {
    Music::Prepare(Sound::Ending);
    co_await Wait(2);
    // The fade starts at 2 s and is full at 7 s; the wait of 7 s brings the picture at 9 s, after
    // 2 s of full cover.
    SceneFade::Instance()->FadeTo(1, 5);
    co_await Wait(7);
    Music::Play(Sound::Ending);
    // The picture's sequence runs on the emotion, so it starts only while that still exists.
    if (self) self->StartSequence(SceneFade::ShowEndPicture(SceneFade::Instance()->ending));
}
