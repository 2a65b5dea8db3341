// The card pools, the record cards of desk events and the choice screens (so far: the
// character choice). Relies on PlayerCtrl, MouseCtrl and Music.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Random.h"
#include "platform/Sprite.h"

class CardCtrl : public Behaviour {
    MW_BEHAVIOUR(CardCtrl)
public:
    Ref<Entity> characterPanel;  ///< group alpha; child 0's child 0 holds three slots
    Ref<Entity> characterBox;    ///< children 0 and 1: the two character slots
    Ref<Entity> customCard;      ///< the blank card of records and composed cards
    Ref<Entity> cardLight;       ///< the glow behind composed cards and offered characters
    std::vector<Ref<Entity>> startCard;      ///< the starting deck
    std::vector<Ref<Entity>> recordEvent;    ///< record cards of the desk events seen today
    std::vector<Ref<Entity>> characterList;  ///< choice cards of the characters not yet offered
    std::vector<Ref<Entity>> choiceList;     ///< the choice cards on the panel now

    static CardCtrl* Instance();
    void Describe(Fields& f) override;

    /// Up to `number` entries of `source`, distinct by position, in random order.
    template <class T>
    static std::vector<T> GetRandomDistinctItems(std::vector<T> source, int number);
    /// The record card of a desk event, parked off screen until the night's composition.
    void InsEventCard(Sprite sprite, const std::string& name);
    /// Opens the character choice: up to three characters never offered before.
    void InsCharacterChoose();
    Sequence _InsCharacterChoose();
};

template <class T>
std::vector<T> CardCtrl::GetRandomDistinctItems(std::vector<T> source, int number) {
    for (int n = static_cast<int>(source.size()); n >= 2; --n) std::swap(source[n - 1], source[Random::Range(0, n)]);
    source.resize(std::min(source.size(), static_cast<std::size_t>(std::max(number, 0))));
    return source;
}
