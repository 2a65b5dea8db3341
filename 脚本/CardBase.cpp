/*
 * Drives a card entity each frame from its state flags. Start caches the child texts and sprites;
 * Update then runs either the shown-card step or the cost display, sorts the children, and for a
 * card in the hand starts tweens toward its resting place, its hover place or the pointer.
 * tweenerList holds the rest and hover tweens and t0 the pointer-follow ones, so either set can be
 * killed without the other. MouseCtrl decides which card counts as hovered.
 */
#include "脚本/CardBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "脚本/ChildParts.h"
#include "脚本/DumpValues.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/UI/GlossaryCtrl.h"

namespace {
constexpr float kRestSeconds = 0.25f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kFollowSeconds = 0.4f;
constexpr float kFollowBelowPointer = 1.2f;
constexpr int kHoverSort = 99;
// The hovered card eases toward its place without quite reaching it: it aims a little inside.
constexpr float kHoverAboveEdge = 0.1f;

/// Keeps only the tweens that still run: the take-over kills last frame's ones.
void Prune(std::vector<Tween>& tweens) {
    std::erase_if(tweens, [](const Tween& t) { return !t.IsActive(); });
}

void KillAll(std::vector<Tween>& tweens) {
    for (Tween& t : tweens) t.Kill();
    tweens.clear();
}

template <class T>
Ref<T> ChildComponent(Entity* child) {
    return Ref<T>(child ? child->Get<T>() : nullptr);
}

// False without a MouseCtrl, so code that runs only on a true result may use the instance without
// a null check.
bool IsPointerCard(const Entity& card) {
    MouseCtrl* mouse = MouseCtrl::Instance();
    return mouse && mouse->onCard == &card;
}
}  // namespace

void CardBase::Describe(Fields& f) {
    f("isShow", isShow);
    f("isInCreatCard", isInCreatCard);
    f("isUse", isUse);
    f("startSort", startSort);
    f("isFollowMouse", isFollowMouse);
    f("isOnHand", isOnHand);
    f("isDiscard", isDiscard);
    f("startPos", startPos);
    f("startQuater", startQuater);
    auto tweens = TweenIds(tweenerList);
    f("tweenerList", tweens);
    f("startText", startText);
    f("target", target);
    auto follow = TweenIds(t0);
    f("t0", follow);
    f("isConsume", isConsume);
    f("_isConsume", _isConsume);
    f("isDamage", isDamage);
    f("isInsist", isInsist);
    f("isDraw", isDraw);
    f("emotionShow", emotionShow);
    f("arrowType", arrowType);
    f("isArrow", isArrow);
    f("energy", energy);
    f("cardNum", cardNum);
    f("currentEnergy", currentEnergy);
    f("buff", buff);
    f("debuff", debuff);
    f("damage", damage);
    f("InsHealth", InsHealth);
    f("extraCardNum", extraCardNum);
    f("buff1", buff1);
    f("debuff1", debuff1);
    f("damage1", damage1);
    f("InsHealth1", InsHealth1);
    f("showCard", showCard);
    f("isChange", isChange);
    f("cd", cd);
    f("_emoShow", _emoShow);
    f("isOn", isOn);
}

// While cd is above 0, the enter effect and the swap click of a shown card do nothing; picking a
// card for the night doesn't test it.
void CardBase::Awake() { cd = 0.4f; }

// Runs at each enabling, so the cost is reset and the description filled again each time.
void CardBase::OnEnable() { StartSequence(languageText()); }

Sequence CardBase::languageText() {
    // The language holders switch the wording when they start, a frame after creation.
    co_await NextFrame();
    currentEnergy = energy;
    Ref<Text> description = ChildComponent<Text>(ChildOf(entity(), CardPart::description));
    // Taken before UpdateCardText replaces the placeholders in the label.
    if (description) startText = description->text;
    UpdateCardText();
}

// A missing child leaves its reference empty, which is why the methods that use these test them
// first.
void CardBase::Start() {
    Entity& self = entity();
    m_sprite = Ref<SpriteRenderer>(self.Get<SpriteRenderer>());
    m_titleText = ChildComponent<Text>(ChildOf(self, CardPart::title));
    m_descriptionText = ChildComponent<Text>(ChildOf(self, CardPart::description));
    m_badgeSprite = ChildComponent<SpriteRenderer>(ChildOf(self, CardPart::badge));
    m_pictureSprite = ChildComponent<SpriteRenderer>(ChildOf(self, CardPart::picture));
    Entity* badge = ChildOf(self, CardPart::badge);
    // The cost label hangs below the badge rather than the card, so it takes a second lookup.
    m_costText = badge ? ChildComponent<Text>(LabelOf(*badge)) : Ref<Text>();
}

// Rewrites the label in place: a filled placeholder is gone, so calling this again after a number
// changes doesn't update the figure already shown.
void CardBase::UpdateCardText() {
    Ref<Text> description = ChildComponent<Text>(ChildOf(entity(), CardPart::description));
    if (description) description->text = FillPlaceholders(description->text);
}

// Works on its own copy of the text. With buff = 3, "{buff}" becomes "3"; with buff = 0 the
// placeholder stays as written.
std::string CardBase::FillPlaceholders(std::string text) const {
    const std::array<std::pair<const char*, int>, 8> placeholders{{
        {"{buff}", buff},
        {"{debuff}", debuff},
        {"{damage}", damage},
        {"{health}", InsHealth},
        {"{buff1}", buff1},
        {"{debuff1}", debuff1},
        {"{damage1}", damage1},
        {"{health1}", InsHealth1},
    }};
    for (const auto& [placeholder, value] : placeholders) {
        if (value <= 0) continue;
        const std::string key = placeholder, number = std::to_string(value);
        // The key includes its closing brace, so "{buff}" never matches inside "{buff1}". The
        // search goes on behind the inserted number.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + number.size()))
            text.replace(at, key.size(), number);
    }
    return text;
}

void CardBase::Update() {
    if (cd > 0) cd -= Time::deltaTime();
    if (isShow)
        ShownCardStep();
    else
        ShowCost();
    // Uses the order ShownCardStep has just set; for a card in the hand, RestOrHover sets it
    // further down, so the children take that up on the next frame.
    SortChildren();
    const bool isPointerCard = IsPointerCard(entity());
    if (isOnHand) {
        RestOrHover(isPointerCard);
        FollowPointer();
    }
    if (isDiscard) TweenScale(entity(), 0, 0.3f);
    Preview(isPointerCard);
    // Only while it rests under the pointer: a held card is on its way somewhere.
    const MouseCtrl* mouse = MouseCtrl::Instance();
    // The order of the tests matters: mouse is read only once isPointerCard is true, which implies
    // that it exists.
    if (isOnHand && isPointerCard && !isUse && !mouse->isCheck && IsPlayPointer(mouse->entity())) ExplainWords();
}

void CardBase::ExplainWords() const {
    if (!m_descriptionText) return;
    std::vector<Rect> avoid{GlossaryCtrl::Bounds(entity())};
    // The emotion preview stands beside the card only while hovered, so its bounds join the area
    // to keep clear only when it exists.
    if (_emoShow) avoid.push_back(GlossaryCtrl::Bounds(*_emoShow));
    GlossaryCtrl::Hover(m_descriptionText->text, GlossaryCtrl::LineHeight(m_descriptionText->entity()), avoid);
}

// Green and 0 while freeCard holds, red when the player has less energy than the card costs,
// otherwise black. energy keeps the base cost, so currentEnergy returns to it once freeCard ends.
void CardBase::ShowCost() {
    if (m_costText) m_costText->text = std::to_string(currentEnergy);
    PlayerCtrl* player = PlayerCtrl::Instance();
    if (!player) return;
    Colour colour = Colour::Black();
    if (player->freeCard) {
        colour = {0, 1, 0, 1};
        currentEnergy = 0;
    } else {
        currentEnergy = energy;
        if (player->energy < energy) colour = {1, 0, 0, 1};
    }
    if (m_costText) m_costText->colour = colour;
}

void CardBase::SortChildren() {
    if (!m_sprite) return;
    // Keeps the layers in step with the card: at order 99 the badge and picture get 100 and the
    // texts 101, above both.
    const int order = m_sprite->sortingOrder;
    for (Text* text : {m_titleText.Get(), m_descriptionText.Get(), m_costText.Get()})
        if (text) text->sortingOrder = order + 2;
    for (SpriteRenderer* sprite : {m_badgeSprite.Get(), m_pictureSprite.Get()})
        if (sprite) sprite->sortingOrder = order + 1;
}

void CardBase::RestOrHover(bool isPointerCard) {
    Entity& self = entity();
    // New tweens are added on every frame, so without this the list would keep growing.
    Prune(tweenerList);
    if (isPointerCard) {
        const MouseCtrl* mouse = MouseCtrl::Instance();
        const float scale = mouse->isMobile ? 1.8f : 1.5f;
        TweenScale(self, scale, kScaleSeconds);
        if (m_sprite) m_sprite->sortingOrder = kHoverSort;
        // The rest tweens must end here: a held card gets no new position tween below, and an old
        // one would go on pulling it to startPos.
        KillAll(tweenerList);
        tweenerList.push_back(TweenRotation(self, 0, kRestSeconds));
        // A held card goes where the pointer or the aim takes it.
        if (!mouse->isCheck && !isUse) tweenerList.push_back(TweenPosition(self, HoverPlace(scale), kRestSeconds));
        return;
    }
    // Set before the isUse return, so a played card also drops back from the hover order.
    if (m_sprite) m_sprite->sortingOrder = startSort;
    // A played card stays where the play sends it.
    if (isUse) return;
    tweenerList.push_back(TweenRotation(self, startQuater, kRestSeconds));
    tweenerList.push_back(TweenPosition(self, Vec3(startPos, 0), kRestSeconds));
    TweenScale(self, 1, kScaleSeconds);
}

// Raises the resting place just enough. With the camera at y 0, a half height of 5, a sprite 3
// high and scale 1.5, the floor is -4.9 and half the card 2.25, so a card resting at -4 rises to
// -2.65. Without a camera the floor stays at minus infinity and startPos.y wins.
Vec3 CardBase::HoverPlace(float scale) const {
    // The resting hand reaches below the screen; grown there, the card would be cut off.
    float floor = -INFINITY;
    if (const Entity* camera = Scene::Current().mainCamera())
        floor = camera->position().y - camera->Get<Camera>()->halfHeight + kHoverAboveEdge;
    // Never above the pointer (in a letterbox bar), which would leave the card at once.
    floor = std::min(floor, MouseCtrl::Instance()->entity().position().y);
    const float halfHeight = m_sprite ? m_sprite->size.y * scale / 2 : 0;
    return {startPos.x, std::max(startPos.y, floor + halfHeight), 0};
}

void CardBase::FollowPointer() {
    MouseCtrl* mouse = MouseCtrl::Instance();
    // Once the card is let go or played, a leftover follow tween would work against the one that
    // takes it to its next place.
    if (!isFollowMouse || isUse || !mouse) {
        KillAll(t0);
        return;
    }
    Prune(t0);
    const Vec3 pointer = mouse->entity().position();
    // Started anew each frame because the pointer moves: with the pointer at y 2 the card heads
    // for y 0.8.
    t0.push_back(TweenPosition(entity(), {pointer.x, pointer.y - kFollowBelowPointer, pointer.z}, kFollowSeconds));
}

// The slot is shared and takes one preview. If it is still occupied, nothing is created and the
// next frame tries again while the card stays hovered.
void CardBase::Preview(bool isPointerCard) {
    if (!emotionShow) return;
    if (!isPointerCard) {
        if (_emoShow) Destroy(_emoShow.Get());
        // Cleared along with the destruction, so the next hover can create a new preview.
        _emoShow = nullptr;
        return;
    }
    if (_emoShow) return;
    Entity* slot = PlayerCtrl::CardSlot();
    if (!slot || slot->childCount() > 0) return;
    Entity* preview = Instantiate(*emotionShow, slot);
    if (auto* animator = preview->Get<Animator>()) animator->SetTrigger("show");
    _emoShow = Ref<Entity>(preview);
}

// Goes by entity because the scale tweens are in neither list.
void CardBase::OnDestroy() { KillTweens(entity()); }
