// The hand: draws cards from the player's draw pile, discards them, and lays them out along
// the scene's hand curve every frame. Relies on PlayerCtrl (deck, draw pile), CardBase and
// MouseCtrl (the held card stops the layout).
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class HandManager : public Behaviour {
    MW_BEHAVIOUR(HandManager)
public:
    int maxHandSize = 10;
    Ref<Spline> handCurve;
    Ref<Entity> spawnPoint;
    Ref<Entity> disCardPoint;
    std::vector<Ref<Entity>> handCard;
    Ref<Entity> card;
    bool isChange = false;

    MW_INSTANCE(HandManager)
    void Describe(Fields& f) override;
    void Update() override;

    void DrawCard(int num);
    void DisCard(Ref<Entity> card);
    void DisCardAll();
    /// The layout pass: resting position, rotation and sorting order of every card.
    void UpdateCardPosition();
    /// Squashes `trans` to `scale` over `timer` seconds and back; a running squash wins.
    Sequence ScaleChange(Ref<Entity> trans, float timer, Vec2 scale);

private:
    Sequence _DrawCard(int num);
    Sequence _DisCard(Ref<Entity> card);
    Sequence _DisCardAll();
    /// Steps shared by a single discard and the end-of-turn discard.
    void SendToDiscard(Entity& card);
    struct RestingPlace {
        Vec2 position;
        float rotation;
    };
    /// The resting places along the curve, worked out again only when the curve or the count changed.
    const std::vector<RestingPlace>& RestingPlaces(const Spline& curve, int n);

    // Evaluating the curve is the costly part of the layout; a hand mostly stands still.
    std::vector<RestingPlace> m_places;
    std::vector<Spline::Knot> m_placesKnots;
    int m_placesHandSize = 0, m_placesMaxHandSize = 0;
};
