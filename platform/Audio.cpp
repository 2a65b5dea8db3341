// The clip registry and the silent device.
#include "platform/Audio.h"

#include <future>
#include <utility>

#include "platform/Time.h"

namespace {
// Keeps clips in one registry and hands out their samples, which are given at registration or made
// by a maker, on demand or ahead on a worker thread. An id is a position in that registry, and an
// unknown one gets a neutral answer such as an empty list or 0. The silent device times its voices
// by the clip lengths kept here.
struct Clip {
    std::string name;
    std::vector<float> samples;
    Audio::Maker make;                      // a lazy clip's: makes its samples whenever they are missing
    std::future<std::vector<float>> ahead;  // being made on a worker thread
    std::size_t frames = 0;                 // of the samples, also once they are released
    bool made = false;
    int generation = 0;
};
// Clips are replaced in place and not removed, so ids stay valid. Adding one may move the rest, so
// keep no Clip pointer or Samples reference across a registration.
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
    Clip* c = ClipAt(Audio::FindClip(name));
    if (!c) (c = &g_clips.emplace_back())->name = name;
    if (c->ahead.valid()) c->ahead.wait();  // a worker may still be running the old maker
    // Drops the old maker's result, which Samples would otherwise take for the new clip's.
    c->ahead = {};
    c->made = !make;
    c->frames = samples.size();
    c->samples = std::move(samples);
    c->make = std::move(make);
    ++c->generation;
    return static_cast<int>(c - g_clips.data());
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
    // Taking the result empties the future, so later calls go past this branch. After a release,
    // no samples but a frame count above 0 means make them again; a clip made with 0 frames is not
    // remade.
    if (c->ahead.valid())
        c->samples = c->ahead.get();
    else if (!c->made || (c->samples.empty() && c->frames > 0))
        c->samples = c->make();
    c->made = true;
    c->frames = c->samples.size();
    return c->samples;
}

void Audio::MakeAhead(int clip) {
    Clip* c = ClipAt(clip);
    // The worker runs its own copy of the maker, so the registry may grow meanwhile. A released
    // clip still counts as made and is not started here.
    if (c && !c->made && !c->ahead.valid()) c->ahead = std::async(std::launch::async, c->make);
}

void Audio::FinishMakingAhead() {
    for (Clip& c : g_clips)
        if (c.ahead.valid()) c.ahead.wait();
}

Audio::Maker Audio::MakerOf(int clip) {
    const Clip* c = ClipAt(clip);
    return c ? c->make : Maker{};
}

void Audio::Release(int clip) {
    Clip* c = ClipAt(clip);
    // Without a maker the samples could not be made again, so such a clip keeps them.
    if (c && c->made && c->make) c->samples = std::vector<float>{};
}

int Audio::Generation(int clip) {
    const Clip* c = ClipAt(clip);
    return c ? c->generation : 0;
}

const std::string& Audio::ClipName(int clip) {
    static const std::string none;
    const Clip* c = ClipAt(clip);
    return c ? c->name : none;
}

float Audio::ClipSeconds(int clip) {
    const Clip* c = ClipAt(clip);
    // A lazy clip's length is unknown until it is made, so the first call may wait for that. 66150
    // frames give 1.5 s.
    if (c && !c->made) Samples(clip);
    return c ? static_cast<float>(c->frames) / sampleRate : 0;
}

AudioDevice& Audio::Device() { return g_device ? *g_device : Silent(); }
void Audio::SetDevice(AudioDevice* device) { g_device = device; }

int SilentAudioDevice::Play(int clip, float volume, bool loop) {
    if (!ClipAt(clip)) return -1;
    // Stopped voices keep their place, so a voice's id stays its index.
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
    // A 2 s clip started at 10 s reads as playing until 12 s; a looping one until stopped.
    return !v.stopped && (v.loop || Time::realtime() - v.start < Audio::ClipSeconds(v.clip));
}
