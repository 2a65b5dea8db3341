#include "脚本/UI/DeckShow.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardBase.h"
#include "脚本/ChildParts.h"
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
    Ref<Entity> slots = FirstDescendant(*ChildOf(*deckUI, DeckPanelPart::slots), 2)->ref();
    int filled = 0;
    for (const Ref<Entity>& card : source) {
        if (!slots || filled == slots->childCount()) break;
        if (!PlayerCtrl::IsLive(card)) continue;
        Entity& slot = *slots->GetChild(filled++);
        Entity& shown = *Instantiate(*card, &slot);
        // A parked deck card keeps its off-screen place; the view shows it in its slot.
        shown.SetPosition(slot.position());
        shown.Get<CardBase>()->isShow = true;
        TweenScale(shown, 150, 0.35f);
        PlayerCtrl::Instance()->deckCardUI.push_back(shown.ref());
        Ref<Entity> clone = shown.ref();
        co_await Wait{0.04};
        if (clone) Burst(*PlayerCtrl::Instance()->emoParticle, clone->position() + Vec3{0, 1, 0}, 110);
    }
    ChildOf(*deckUI, DeckPanelPart::close)->Get<TriggerArea>()->enabled = true;
}
