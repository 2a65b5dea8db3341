// An audio source: one voice on the current device at a time.
#include "platform/Audio.h"
#include "platform/Components.h"

// Drives one voice on the current device; playing again or destroying the source stops the old
// voice first. A copy takes the settings but not the voice, so the two sound independently.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake), playCount(0) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
    ++playCount;
    Stop();
    m_voice = Audio::Device().Play(clip, volume, loop);
    m_sentVolume = volume;
}

void AudioSource::Stop() {
    if (m_voice >= 0) Audio::Device().Stop(m_voice);
    m_voice = -1;
}

bool AudioSource::isPlaying() const { return m_voice >= 0 && Audio::Device().IsPlaying(m_voice); }

void AudioSource::PlayOnAwakeOnce() {
    if (m_awakeDone) return;
    // Set even when playOnAwake is off, so turning that on later starts nothing here.
    m_awakeDone = true;
    if (playOnAwake) Play();
}

void AudioSource::SyncVolume() {
    if (m_voice < 0 || volume == m_sentVolume) return;
    Audio::Device().SetVolume(m_voice, volume);
    m_sentVolume = volume;
}
