// What a played card does: its main effect, its extra effect 0.3 s later and its enchantments,
// and the operations the 33 numbered effects are built from (placing emotions, granting
// energy). It keeps no data: the numbers are the card's CardBase. Everything it starts belongs
// to the card's entity and stops when the card is destroyed.
#pragma once
#include <functional>
#include <string>

#include "platform/Behaviour.h"

class CardBase;
class Emotion;

class CardEffect : public Behaviour {
    MW_BEHAVIOUR(CardEffect)
public:
    /// Runs the card's main effect, its extra effect and its enchantments; called once per play.
    void UseEffect();
    /// Runs effect `number`; a number that names no effect runs nothing.
    void RunEffect(int number);
    /// Grants energy with its sound, pulse, floating text and particle.
    void GetEnergy(int energy);
    /// A clone of `emo` on the card's target tile, or none when there is no target or it is taken.
    Ref<Entity> InsEmotion(Ref<Entity> emo);
    /// A clone of `emo` on a random free tile, or none when the grid is too full.
    Ref<Entity> RandomInsEmotion(Ref<Entity> emo);

    void Effect1();
    void Effect2();
    void Effect3();
    void Effect4();
    void Effect5();
    void Effect6();
    void Effect7();
    void Effect8();
    void Effect9();
    void Effect10();
    void Effect11();
    void Effect12();
    void Effect13();
    void Effect14();
    void Effect15();
    void Effect16();
    void Effect17();
    void Effect18();
    void Effect19();
    void Effect20();
    void Effect21();
    void Effect22();
    void Effect23();
    void Effect24();
    void Effect25();
    void Effect26();
    void Effect27();
    void Effect28();
    void Effect29();
    void Effect30();
    void Effect31();
    void Effect32();
    void Effect33();

private:
    Sequence TriggerEnchantment();
    Sequence extraBuff(Ref<Entity> _emo);
    Sequence ScaleChangeObj(Ref<Entity> obj, float scale);

    Sequence _Effect5();
    Sequence InsAll();
    Sequence _Effect9();
    Sequence _Effect25();
    Sequence _Effect26();
    Sequence _Effect27();
    Sequence _Effect28();
    Sequence _Effect29();
    Sequence _Effect30();
    Sequence _Effect32();

    /// Every negative emotion, from the last of the list to the first, takes `damage`.
    static void HurtEveryNegative(int damage);
    CardBase& Card() const;
    /// The emotion standing on the card's target tile, or nullptr.
    Emotion* TargetEmotion() const;
    /// InsEmotion, then the new emotion's health; none when nothing was placed.
    Ref<Entity> PlaceOnTarget(Ref<Entity> emo, int health);
    /// Places `emo` on the target with InsHealth, waits 0.6 s, then calls `then` with it.
    Sequence PlaceThen(Ref<Entity> emo, std::function<void(const Ref<Entity>&)> then);
    /// `count` random placements of `emo` with InsHealth1, `gap` seconds apart.
    Sequence Scatter(Ref<Entity> emo, int count, double gap);
    /// A floating text at `at`, drawn above the canvas, and the particle burst there.
    void Announce(Entity& at, const std::string& text);
};
