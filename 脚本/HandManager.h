// The hand: draws cards from the player's draw pile, discards them, and lays them out along
// the scene's hand curve every frame. Relies on PlayerCtrl (deck, draw pile), CardBase and
// MouseCtrl (the held card stops the layout).
#pragma once
#include <vector>

#include "platform/Behaviour.h"

class Spline;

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

    static HandManager* Instance();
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
};
