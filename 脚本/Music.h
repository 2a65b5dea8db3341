// The scene's numbered sounds: the audio sources of the controller's children, in child
// order, with their authored volumes, scaled together by the settings panel's slider.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "脚本/Sound.h"

class Music : public Behaviour {
    MW_BEHAVIOUR(Music)
public:
    std::vector<Ref<AudioSource>> music;  ///< sound n is music[n]
    std::vector<float> sound;             ///< the authored volume of each entry of music
    Ref<Entity> soundUI;                  ///< the volume slider; may be empty

    MW_INSTANCE(Music)
    /// Plays (from its start) or stops sound `n` of the current scene.
    static void Play(Sound n);
    static void Stop(Sound n);
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
};
