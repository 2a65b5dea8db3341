#include "脚本/UI/DeckShow.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/CardLayout.h"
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
    // One panel shows both lists: it takes the name of the button that opened it.
    ChildOf(*deckUI, DeckPanelPart::title)->Get<Text>()->text = LabelOf(entity())->Get<Text>()->text;
    ShowDeck();
    OpenOverlay(*deckUI);
    TweenAlpha(*deckUI, 1, 0.15f);
    deckUI->Get<Group>()->blocksRaycasts = true;
}

void DeckShow::ShowDeck() { StartSequence(_ShowDeck()); }

namespace {
// The panel's card area and a shown card's size with its gap, in world units. Cards are laid
// out as large as the deck allows, never larger than `maxScale` of a shown card.
constexpr Vec2 kArea{18.6f, 8.8f};
constexpr Vec2 kShown{cardlayout::size.x * 1.5f + 0.3f, cardlayout::size.y * 1.5f + 0.2f};
constexpr float kMaxScale = 0.9f;

struct Grid {
    int columns = 1, rows = 1;
    float scale = kMaxScale;
};

Grid FitDeck(int count) {
    Grid best{1, std::max(count, 1), 0};
    for (int columns = 1; columns <= std::max(count, 1); ++columns) {
        const int rows = (std::max(count, 1) + columns - 1) / columns;
        const float scale = std::min({kMaxScale, kArea.x / (columns * kShown.x), kArea.y / (rows * kShown.y)});
        if (scale > best.scale) best = {columns, rows, scale};
    }
    return best;
}

// One slot per card, made when the deck has grown past the slots there are.
std::vector<Ref<Entity>> LaySlots(Entity& holder, int count) {
    const Grid grid = FitDeck(count);
    holder.localScale = Vec3::One() * grid.scale;
    const float toLocal = 1 / holder.lossyScale().x;
    std::vector<Ref<Entity>> slots;
    for (int i = 0; i < count; ++i) {
        Entity& slot =
            i < holder.childCount() ? *holder.GetChild(i) : Scene::Current().Create("槽" + std::to_string(i), &holder);
        const int column = i % grid.columns, row = i / grid.columns;
        const int inRow = std::min(grid.columns, count - row * grid.columns);
        const Vec2 at{(column - (inRow - 1) / 2.f) * kShown.x * grid.scale,
                      ((grid.rows - 1) / 2.f - row) * kShown.y * grid.scale};
        slot.localPosition = Vec3(at * toLocal);
        slots.push_back(slot.ref());
    }
    return slots;
}
}  // namespace

Sequence DeckShow::_ShowDeck() {
    const PlayerCtrl& player = *PlayerCtrl::Instance();
    const std::vector<Ref<Entity>> source = isAll ? player.deck : player.haveCard;
    std::vector<Ref<Entity>> live;
    std::copy_if(source.begin(), source.end(), std::back_inserter(live), PlayerCtrl::IsLive);
    Ref<Entity> holder = FirstDescendant(*ChildOf(*deckUI, DeckPanelPart::slots), 2)->ref();
    const std::vector<Ref<Entity>> slots = LaySlots(*holder, static_cast<int>(live.size()));
    for (std::size_t i = 0; i < live.size() && slots[i]; ++i) {
        Entity& slot = *slots[i];
        Entity& shown = *Instantiate(*live[i], &slot);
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
