#include "脚本/UI/DeckShow.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardBase.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

void DeckShow::Describe(Fields& f) {
    GameButton::Describe(f);
    f("isAll", isAll);
    f("deckUI", deckUI);
}

void DeckShow::Update() {
    if (!RoundCtrl::Instance()->isInSwitch) GameButton::Update();
}

bool DeckShow::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::play); }

void DeckShow::BeginClick() {
    ShowDeck();
    OpenOverlay(*deckUI);
    TweenAlpha(*deckUI, 1, 0.15f);
    deckUI->Get<Group>()->blocksRaycasts = true;
}

void DeckShow::ShowDeck() { StartSequence(_ShowDeck()); }

Sequence DeckShow::_ShowDeck() {
    const PlayerCtrl& player = *PlayerCtrl::Instance();
    const std::vector<Ref<Entity>> source = isAll ? player.deck : player.haveCard;
    Ref<Entity> slots = deckUI->GetChild(0)->GetChild(0)->GetChild(0)->ref();
    for (int i = 0; i < static_cast<int>(source.size()) && slots; ++i) {
        Entity& slot = *slots->GetChild(i);
        Entity& shown = *Instantiate(*source[i], &slot);
        // A parked deck card keeps its off-screen place; the view shows it in its slot.
        shown.SetPosition(slot.position());
        shown.Get<CardBase>()->isShow = true;
        TweenScale(shown, 150, 0.35f);
        PlayerCtrl::Instance()->deckCardUI.push_back(shown.ref());
        Ref<Entity> card = shown.ref();
        co_await Wait{0.04};
        if (card) Burst(*PlayerCtrl::Instance()->emoParticle, card->position() + Vec3{0, 1, 0}, 110);
    }
    deckUI->GetChild(1)->Get<TriggerArea>()->enabled = true;
}
