// The clip registry and the silent device.
#include "platform/Audio.h"

#include <utility>

#include "platform/Time.h"

namespace {
struct Clip {
    std::string name;
    std::vector<float> samples;
    Audio::Maker make;  // until the samples are first asked for
};
std::vector<Clip> g_clips;
AudioDevice* g_device = nullptr;

SilentAudioDevice& Silent() {
    static SilentAudioDevice silent;
    return silent;
}

Clip* ClipAt(int clip) {
    return clip >= 0 && clip < static_cast<int>(g_clips.size()) ? &g_clips[static_cast<std::size_t>(clip)] : nullptr;
}

int Register(const std::string& name, std::vector<float> samples, Audio::Maker make) {
    if (Clip* c = ClipAt(Audio::FindClip(name))) {
        c->samples = std::move(samples);
        c->make = std::move(make);
        return static_cast<int>(c - g_clips.data());
    }
    g_clips.push_back({name, std::move(samples), std::move(make)});
    return static_cast<int>(g_clips.size()) - 1;
}
}  // namespace

int Audio::RegisterClip(const std::string& name, std::vector<float> samples) {
    return Register(name, std::move(samples), nullptr);
}

int Audio::RegisterLazyClip(const std::string& name, Maker make) { return Register(name, {}, std::move(make)); }

int Audio::FindClip(const std::string& name) {
    for (std::size_t i = 0; i < g_clips.size(); ++i)
        if (g_clips[i].name == name) return static_cast<int>(i);
    return -1;
}

int Audio::clipCount() { return static_cast<int>(g_clips.size()); }

const std::vector<float>& Audio::Samples(int clip) {
    static const std::vector<float> none;
    Clip* c = ClipAt(clip);
    if (!c) return none;
    if (c->make) c->samples = std::exchange(c->make, nullptr)();
    return c->samples;
}

const std::string& Audio::ClipName(int clip) {
    static const std::string none;
    const Clip* c = ClipAt(clip);
    return c ? c->name : none;
}

float Audio::ClipSeconds(int clip) { return static_cast<float>(Samples(clip).size()) / sampleRate; }

AudioDevice& Audio::Device() { return g_device ? *g_device : Silent(); }
void Audio::SetDevice(AudioDevice* device) { g_device = device; }

int SilentAudioDevice::Play(int clip, float volume, bool loop) {
    if (!ClipAt(clip)) return -1;
    m_voices.push_back({clip, volume, loop, Time::realtime()});
    return static_cast<int>(m_voices.size()) - 1;
}

void SilentAudioDevice::Stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(m_voices.size()))
        m_voices[static_cast<std::size_t>(voice)].stopped = true;
}

void SilentAudioDevice::SetVolume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(m_voices.size()))
        m_voices[static_cast<std::size_t>(voice)].volume = volume;
}

float SilentAudioDevice::Volume(int voice) const {
    return voice >= 0 && voice < static_cast<int>(m_voices.size()) ? m_voices[static_cast<std::size_t>(voice)].volume
                                                                   : 0;
}

bool SilentAudioDevice::IsPlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(m_voices.size())) return false;
    const Voice& v = m_voices[static_cast<std::size_t>(voice)];
    return !v.stopped && (v.loop || Time::realtime() - v.start < Audio::ClipSeconds(v.clip));
}
