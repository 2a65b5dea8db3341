/*
 * Starts one fade, then adds to the entity's rotation without wrapping it.
 */
#include "脚本/Rotating.h"

#include "platform/Tween.h"

void Rotating::Describe(Fields&) {}

void Rotating::Start() { TweenAlpha(entity(), 1, 3); }

void Rotating::Update() { entity().localRotation += 0.1f; }
