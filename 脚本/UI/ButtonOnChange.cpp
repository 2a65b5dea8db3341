/*
 * Tears the deck view down in the frame of the click: the shown cards go at once, while the panel
 * fades over 0.15 s and stops catching the pointer.
 */
#include "脚本/PanelMode.h"
#include "脚本/UI/ButtonOnChange.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/PlayerCtrl.h"

bool ButtonOnChange::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

void ButtonOnChange::BeginClick() {
    PlayerCtrl* player = PlayerCtrl::Instance();
    for (const Ref<Entity>& card : player->deckCardUI)
        if (card) Destroy(card.Get());
    player->deckCardUI.clear();
    Entity& panel = *entity().parent();
    CloseOverlay(panel);
    TweenAlpha(panel, 0, 0.15f);
    panel.Get<Group>()->blocksRaycasts = false;
    // Stays off until DeckShow has laid out its next set of cards and turns it on again.
    entity().Get<TriggerArea>()->enabled = false;
}
