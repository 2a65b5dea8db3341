/*
 * Plays sounds by number through the sources gathered from the children at start, and while a
 * slider is set scales their volumes by its value each frame.
 */
#include "脚本/Music.h"

#include "platform/Audio.h"
#include "platform/Entity.h"
#include "platform/Scene.h"

void Music::Play(Sound n) { Instance()->music[static_cast<int>(n)]->Play(); }
void Music::Stop(Sound n) {
    AudioSource& source = *Instance()->music[static_cast<int>(n)];
    source.Stop();
    Audio::Device().Unload(source.clip);
}

void Music::Prepare(Sound n) { Audio::Device().Prepare(Instance()->music[static_cast<int>(n)]->clip); }

void Music::Describe(Fields& f) {
    f("music", music);
    f("sound", sound);
    f("soundUI", soundUI);
}

void Music::Start() {
    for (Entity* child : entity().children()) {
        AudioSource* source = child->Get<AudioSource>();
        music.push_back(source);
        sound.push_back(source->volume);
    }
}

void Music::Update() {
    if (!soundUI) return;
    float value = soundUI->Get<Slider>()->value;
    // Scaled from the stored volume, so nothing compounds: 0.8 at half slider stays 0.4 in every
    // frame.
    for (size_t i = 0; i < music.size(); ++i) music[i]->volume = value * sound[i];
}
