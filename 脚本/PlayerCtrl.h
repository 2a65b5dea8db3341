// The player's state: energy, health, determination, the deck and its draw pile, the
// passive abilities that characters grant, and the templates that emotions, projectiles,
// floating texts and particles are cloned from. Shows energy, health and the pile each frame.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class PlayerCtrl : public Behaviour {
    MW_BEHAVIOUR(PlayerCtrl)
public:
    int deckNum = 0;        ///< size of deck, copied each frame
    int haveCardNum = 0;    ///< size of haveCard, copied each frame
    int maxEnergy = 0;      ///< energy given at the start of every turn
    int energy = 0;         ///< energy left this turn; never kept below 0
    int drawNum = 0;        ///< cards drawn at the start of every turn
    bool freeCard = false;  ///< the next card played costs nothing
    int health = 0;         ///< 100 fills the display; never kept below 0
    int fullDetermination = 0;
    int determination = 0;
    bool isOver = false;
    Ref<Entity> energyText;
    Ref<Entity> heart;       ///< child 0 the fill image, child 1 the health text
    Ref<Entity> cardSlot;    ///< holds at most one preview at a time
    Ref<Entity> energyShow;  ///< the energy display that gains pulse
    Ref<Entity> drawPile;    ///< where effects about drawing announce themselves
    std::vector<Ref<Entity>> deck;
    std::vector<Ref<Entity>> deckArrow;
    std::vector<Ref<Entity>> deckNoArrow;
    std::vector<Ref<Entity>> haveCard;  ///< the draw pile: entries of deck not yet drawn
    std::vector<Ref<Entity>> deckCardUI;
    std::vector<Ref<Entity>> NagEmoList;  ///< negative templates the anxious emotion calls up
    std::vector<Ref<Entity>> PosEmoList;  ///< positive templates placed at random
    bool haveSuperHappy = false;
    bool haveSuperExcited = false;
    bool haveSuperBrave = false;
    bool haveSuperProud = false;
    bool haveAddBuff = false;
    bool haveCardDamage = false;
    bool haveEmoCreat = false;
    Ref<Entity> happy, excited, brave, proud;
    Ref<Entity> bored, sad, angry, awkward, confused, fear, loneliness, guilty, exhaustion, hate;
    Ref<Entity> emoLock;
    Ref<Entity> posHeartBullet, nagHeartBullet;
    Ref<Entity> posHurtNumber, nagHurtNumber;
    Ref<Entity> addNumber;
    Ref<Entity> emoParticle;
    Ref<Entity> hurtParticle;
    Ref<Entity> UIParticle;
    Ref<Entity> exciedBoomParticle;
    Ref<Entity> deathBone;

    MW_INSTANCE(PlayerCtrl)
    /// The card slot, or null in a scene without one.
    static Entity* CardSlot();
    /// False, with a warning, for a deck entry whose card is gone: readers of the deck skip it.
    static bool IsLive(const Ref<Entity>& card);
    void Describe(Fields& f) override;
    /// Splits the starting deck into aimed and unaimed cards.
    void Start() override;
    /// Clamps, mirrors the counts and shows energy, health and the draw pile.
    void Update() override;
    /// Refills the draw pile from the deck, one card every 0.025 s.
    void ResetDeck();
    Sequence _ResetDeck();

private:
    Ref<Text> m_pileText, m_energyText, m_healthText;
    Ref<Image> m_healthFill;
};
