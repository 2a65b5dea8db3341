// The pointer: follows the input, decides which card of the hand it is on, picks cards up,
// highlights the tiles an aimed card can take, and plays a card or puts it back. Panels
// switch the field off through its flags. Relies on CardBase, HandManager, CardArrow,
// CardEffect, PlayerCtrl, RoundCtrl, Ground and Emotion.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Tween.h"

class CardBase;

class MouseCtrl : public Behaviour {
    MW_BEHAVIOUR(MouseCtrl)
public:
    bool isOnUI = false;
    bool isMobile = false;
    bool isFollow = false;
    Ref<Entity> onCard;
    Ref<Entity> cardArrow;
    Ref<Entity> edge;
    std::vector<Ref<Entity>> _edgeList;
    std::vector<Ref<Entity>> onCardList;
    std::vector<int> sortList;
    bool isCheck = false;
    Ref<Entity> ground;
    Tween t1;
    /// The mode the moment asked for last (see PanelMode), and the overlays open over it.
    bool askedPanel = false;
    std::vector<Ref<Entity>> overlays;

    MW_INSTANCE(MouseCtrl)
    /// Where the pointer waits while no finger is down, far off screen.
    static constexpr Vec3 parkedPosition{200, 200, 0};

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(Entity& other) override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    /// Highlights a tile as the held card's target.
    void InsEdge(Entity& tile);

private:
    void TouchRelease();
    void CardShow();
    void CardUse();
    void PickUp(CardBase& card);
    void Release(CardBase& card);
    /// Plays the held card when the pointer is high enough and the energy suffices, else puts it back.
    void PlayOrPutBack(CardBase& card);
    bool CanPay(const CardBase& card) const;
    /// The carried card back to the hand, unplayed.
    void PutBack();
    bool Allows(const CardBase& card, Entity& tile) const;
    void FadeArrow(float alpha, float duration);
    void RemoveEdges();
    Sequence UseCard(Ref<Entity> card);
    Sequence _cancelCard();
    Sequence ResetMousePos();

    bool m_letGoInPause = false;  ///< the carried card was let go while the week stood still
};
