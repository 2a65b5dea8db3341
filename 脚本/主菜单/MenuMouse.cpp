/*
 * Start covers the menu with the fade screen and clears it over 2 s, while EmoShow brings in the
 * background pieces. Update then moves the entity each frame as long as isFollow is set. With a
 * mouse the flag stays on from Start; on mobile the finger switches it.
 */
#include "脚本/主菜单/MenuMouse.h"

#include "platform/Components.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/Music.h"
#include "脚本/SceneFade.h"

void MenuMouse::Describe(Fields& f) {
    f("isMobile", isMobile);
    f("UIParticle", UIParticle);
    f("background", background);
    f("isFollow", isFollow);
    f("isLoad", isLoad);
}

void MenuMouse::Start() {
    Entity& fade = SceneFade::Instance()->entity();
    fade.Get<Group>()->alpha = 1;
    isFollow = true;
    // The entity's own sprite stands in for the cursor, and is off on mobile.
    Input::SetCursorVisible(false);
    Input::SetTouchMode(isMobile);
    if (auto* sprite = entity().Get<SpriteRenderer>()) sprite->enabled = !isMobile;
    TweenAlpha(fade, 0, 2);
    StartSequence(EmoShow());
}

Sequence MenuMouse::EmoShow() {
    co_await Wait{1};
    // Piece i appears at about 1 + 0.15 × i seconds, the third at 1.3 s. A missing background ends
    // the loop at once.
    for (int i = 0; background && i < background->childCount(); ++i) {
        Entity& piece = *background->GetChild(i);
        Music::Play(Sound::MenuHover);
        TweenScale(piece, 1, 0.3f);
        Burst(piece.position());
        // Shorter than the 0.3 s growth, so neighbouring pieces overlap.
        co_await Wait{0.15};
    }
}

void MenuMouse::Update() {
    if (isMobile) {
        if (Input::GetButton()) isFollow = true;
        if (Input::GetButtonUp()) {
            // Cleared before the follow step below, which would otherwise move the pointer back
            // from its parking place in the same frame.
            isFollow = false;
            entity().SetPosition(parkedPosition);
        }
    }
    if (isFollow) entity().SetPosition(Input::worldPosition());
}

void MenuMouse::Burst(Vec3 position) const {
    // Without a particle wired in, the burst is skipped.
    if (UIParticle) Destroy(Instantiate(*UIParticle, position), 1);
}
