/*
 * Drives a character card through its offer and its pick. Start dresses a choice card, Ready
 * decides whether a click counts, and Clicked starts ClosePanel, which clears the other cards,
 * grants the character and starts the turn. The steps of that sequence depend on their order,
 * because it waits between them while the game goes on.
 */
#include "脚本/CharacterShow.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardCtrl.h"
#include "脚本/CardLayout.h"
#include "脚本/Character.h"
#include "脚本/ChildParts.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

void CharacterShow::Describe(Fields& f) {
    f("character", character);
    f("isShow", isShow);
    f("isOn", isOn);
}

void CharacterShow::Start() {
    // A detail card keeps its own sorting order and gets no glow.
    if (isShow) return;
    entity().Get<SpriteRenderer>()->sortingOrder = 110;
    Entity* light = Instantiate(*CardCtrl::Instance()->cardLight, entity().position(), 0, &entity());
    light->GetInChildren<SpriteRenderer>()->sortingOrder = 100;
    // The glow picture is 1.8 across: a little wider than the card is tall.
    light->localScale = Vec3::One() * (cardlayout::size.y * 1.27f / 1.8f);
}

void CharacterShow::Update() {
    // Sorted again each frame, so the parts follow any change in the order of the card's own
    // sprite.
    SortChildren();
    GameButton::Update();
}

bool CharacterShow::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

void CharacterShow::Clicked() { StartSequence(ClosePanel()); }

void CharacterShow::SortChildren() {
    const int order = entity().Get<SpriteRenderer>()->sortingOrder;
    // The first three children are title, description and badge. Texts go two above the card's
    // order and the picture one above, so on a choice card at 110 they draw at 112 and 111.
    for (int i = 0; i < 3 && i < entity().childCount(); ++i)
        if (auto* text = entity().GetChild(i)->Get<Text>()) text->sortingOrder = order + 2;
    if (Entity* picture = ChildOf(entity(), CardPart::picture))
        if (auto* art = picture->Get<SpriteRenderer>()) art->sortingOrder = order + 1;
}

// Both tests are needed: the offer must be open, and this very entity must be in its list.
bool CharacterShow::Ready() const {
    const CardCtrl& cards = *CardCtrl::Instance();
    return cards.IsCharacterOfferOpen() &&
           std::any_of(cards.choiceList.begin(), cards.choiceList.end(),
                       [this](const Ref<Entity>& card) { return card.Get() == &entity(); });
}

void CharacterShow::EnterEffect() {
    Music::Play(Sound::Hover);
    Burst(*PlayerCtrl::Instance()->emoParticle, entity().position(), 120);
}

Sequence CharacterShow::ClosePanel() {
    // Comes before the first wait, so that a click on another card during the animation finds
    // Ready false.
    CardCtrl::Instance()->CloseCharacterOffer();
    Music::Play(Sound::Click);
    isOn = false;
    entity().Get<TriggerArea>()->enabled = false;
    co_await Wait{0.1};

    // A copy, because the loop is suspended between cards and choiceList could change meanwhile.
    // Each Ref is tested again after the wait for the same reason.
    const std::vector<Ref<Entity>> offered = CardCtrl::Instance()->choiceList;
    for (auto it = offered.rbegin(); it != offered.rend(); ++it) {
        if (*it == &entity() || !*it) continue;
        TweenScale(**it, 240, 0.1f);
        co_await Wait{0.1};
        if (!*it) continue;
        TweenScale(**it, 0, 0.2f);
        Destroy(it->Get(), 0.1f);
    }

    TweenScale(entity(), 240, 0.1f);
    co_await Wait{0.1};
    TweenScale(entity(), 0, 0.2f);
    co_await Wait{0.2};

    CardCtrl* cards = CardCtrl::Instance();
    TweenAlpha(*cards->characterPanel, 0, 0.3f);
    cards->choiceList.clear();
    // Must come before StartTurn: the new character's bonus may raise the draw and the energy that
    // the turn reads. With two other cards still alive, this point is reached about 0.6 s after
    // the click.
    InsCharacter();
    SetPanelMode(false);
    RoundCtrl::Instance()->StartTurn();
    Destroy(&entity(), 1);
}

void CharacterShow::InsCharacter() {
    // A card without a character grants none, and Join adds none when the slots are full; the turn
    // starts either way.
    if (character) Character::Join(*character, entity().position());
}
