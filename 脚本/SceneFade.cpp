/*
 * Drives the fade screen and the closing picture through tweens that run on after the call that
 * started them.
 */
#include "脚本/SceneFade.h"

#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "脚本/Music.h"

void SceneFade::Describe(Fields& f) {
    f("ending", ending);
    f("death", death);
}

void SceneFade::FadeTo(float alpha, float seconds) {
    TweenAlpha(entity(), alpha, seconds);
    // Takes effect at once, not when the tween ends: a fade to 0 frees the pointer while the
    // screen is still visible.
    entity().Get<Group>()->blocksRaycasts = alpha > 0;
}

Sequence SceneFade::ShowEndPicture(Ref<Entity> picture) {
    // The menu that follows opens with the day music's piece.
    Music::Prepare(Sound::DayMusic);
    if (picture) {
        TweenAlpha(*picture, 1, 4);
        TweenScale(*picture, 1.2f, 6);
    }
    co_await Wait{7};
    if (picture) TweenAlpha(*picture, 0, 0.5f);
    co_await Wait{0.5};
    SceneManager::LoadScene(0);
}
