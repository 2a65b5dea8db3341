// The scene's numbered sounds: the audio sources of the controller's children, in child
// order, with their authored volumes, scaled together by the settings panel's slider. What is
// stopped is music, a few megabytes a piece, so the device lets go of it until it is prepared
// again ahead of its next play.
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
    /// Makes sound `n` ready ahead of its play, on a worker thread, so that frame waits for nothing.
    static void Prepare(Sound n);
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
};
