// A two-frame flip-book for a picture (a sprite renderer, an image or both): the event
// pictures and the desk display flip between their frames every `timer` seconds.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Sprite.h"

class SpriteAnim : public Behaviour {
    MW_BEHAVIOUR(SpriteAnim)
public:
    Sprite sprite1;
    Sprite sprite2;
    float timer = 0;   ///< seconds per frame
    float _timer = 0;  ///< the countdown to the next flip

    void Describe(Fields& f) override;
    void Start() override;
    void FixedUpdate() override;

private:
    /// The other frame of the two, or the first when it shows neither.
    Sprite Other(Sprite shown) const { return shown == sprite1 ? sprite2 : sprite1; }
};
