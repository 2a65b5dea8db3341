#include "脚本/主菜单/MenuMouse.h"

#include "platform/Components.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/Music.h"

void MenuMouse::Describe(Fields& f) {
    f("isMobile", isMobile);
    f("UIParticle", UIParticle);
    f("isFollow", isFollow);
    f("isLoad", isLoad);
}

void MenuMouse::Start() {
    Entity& fade = *Scene::Current().Find("Canvas/黑白屏");
    fade.Get<Group>()->alpha = 1;
    isFollow = true;
    Input::SetCursorVisible(false);
    if (auto* sprite = entity().Get<SpriteRenderer>()) sprite->enabled = !isMobile;
    TweenAlpha(fade, 0, 2);
    StartSequence(EmoShow());
}

Sequence MenuMouse::EmoShow() {
    co_await Wait{1};
    Entity* background = Scene::Current().Find("Canvas/背景");
    for (int i = 0; background && i < background->childCount(); ++i) {
        Entity& piece = *background->GetChild(i);
        Music::Play(Sound::MenuHover);
        TweenScale(piece, 1, 0.3f);
        Burst(piece.position());
        co_await Wait{0.15};
        background = Scene::Current().Find("Canvas/背景");
    }
}

void MenuMouse::Update() {
    if (isMobile) {
        if (Input::GetButton()) isFollow = true;
        if (Input::GetButtonUp()) {
            isFollow = false;
            entity().SetPosition(parkedPosition);
        }
    }
    if (isFollow) entity().SetPosition(Input::worldPosition());
}

void MenuMouse::Burst(Vec3 position) const {
    if (UIParticle) Destroy(Instantiate(*UIParticle, position), 1);
}
