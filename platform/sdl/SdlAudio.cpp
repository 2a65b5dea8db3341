/*
 * Plays clips on the mixer's channels from converted copies, one slot per clip. Play gets its
 * chunk from Chunk, which reuses the slot's, takes the copy Prepare had made on a worker thread,
 * or converts on the spot. A generation number tells whether a copy still fits its clip. Stop,
 * SetVolume and IsPlaying go through ChannelOf, which turns a voice id into a channel only while
 * that playing is the channel's latest.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/sdl/QuietStderr.h"

namespace {
constexpr int voices = 32;
// Playing 5 on channel 3 gets 5 << 6 | 3 = 323.
constexpr int channelBits = 6;  // voice id = playing number << channelBits | channel
static_assert(voices <= 1 << channelBits);

bool OpenDevice() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Audio::sampleRate, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

/// Mono float samples in the device's format; safe on any thread.
bool Convert(const SdlAudio::Output& device, const std::vector<float>& samples, std::vector<Uint8>& out) {
    // The usual device, 16-bit at the clips' rate, directly: SDL's steps take several times as
    // long, and a piece of music not prepared ahead is converted in the frame that plays it.
    if (device.format == AUDIO_S16SYS && device.frequency == Audio::sampleRate && device.channels > 0) {
        out.resize(samples.size() * device.channels * sizeof(Sint16));
        auto* to = reinterpret_cast<Sint16*>(out.data());
        for (float s : samples) {
            // Clamped first, since 1.5 would scale to about 49150, beyond what a Sint16 holds.
            auto value = static_cast<Sint16>(std::lrint(std::clamp(s, -1.f, 1.f) * 32767));
            for (int channel = 0; channel < device.channels; ++channel) *to++ = value;
        }
        return true;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, Audio::sampleRate, device.format, device.channels, device.frequency) <
        0)
        return false;
    cvt.len = static_cast<int>(samples.size() * sizeof(float));
    std::vector<Uint8> work(static_cast<std::size_t>(cvt.len) * cvt.len_mult);
    std::memcpy(work.data(), samples.data(), cvt.len);
    cvt.buf = work.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    // The conversion needs room for its widest step; the sound keeps only what it plays.
    out.assign(work.begin(), work.begin() + cvt.len_cvt);
    return true;
}
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    Output device{};
    if (!OpenDevice()) {
        Log::Warning(std::string("no sound device, playing silent: ") + SDL_GetError());
        return nullptr;
    }
    Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    Mix_AllocateChannels(voices);
    return std::unique_ptr<SdlAudio>(new SdlAudio(device));
}

SdlAudio::SdlAudio(Output device) : m_output(device), m_voiceOfChannel(voices, -1) {}

SdlAudio::~SdlAudio() {
    // Channels stop before their chunks are freed, and the device closes only after each worker
    // has finished.
    Mix_HaltChannel(-1);
    for (Converted& c : m_clips) {
        Mix_FreeChunk(c.chunk);
        if (c.ahead.valid()) c.ahead.wait();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Converted* SdlAudio::Slot(int clip) {
    if (clip < 0 || clip >= Audio::clipCount()) return nullptr;
    // Growing moves the slots, which keeps each byte buffer at its address for chunks in use, but
    // a Converted pointer taken earlier may dangle.
    if (static_cast<int>(m_clips.size()) <= clip) m_clips.resize(clip + 1);
    return &m_clips[clip];
}

void SdlAudio::Free(Converted& c) {
    if (!c.chunk) return;
    for (int channel = 0; channel < voices; ++channel)
        if (Mix_GetChunk(channel) == c.chunk) Mix_HaltChannel(channel);
    Mix_FreeChunk(c.chunk);
    c.chunk = nullptr;
    c.bytes = {};
}

Mix_Chunk* SdlAudio::Chunk(int clip) {
    Converted* c = Slot(clip);
    if (!c) return nullptr;
    const int generation = Audio::Generation(clip);
    if (c->chunk && c->generation == generation) return c->chunk;
    Free(*c);
    if (c->ahead.valid()) {
        // This waits for a worker still busy and leaves the future invalid, so Prepare can start
        // another; a copy of a clip replaced since is dropped.
        std::vector<Uint8> made = c->ahead.get();
        if (c->aheadGeneration == generation) c->bytes = std::move(made);
    }
    if (c->bytes.empty()) {
        const std::vector<float>& samples = Audio::Samples(clip);
        if (samples.empty()) return nullptr;
        if (!Convert(m_output, samples, c->bytes)) {
            Log::Warning("sound '" + Audio::ClipName(clip) + "' not converted: " + SDL_GetError());
            return nullptr;
        }
        Audio::Release(clip);
    }
    // The chunk borrows the slot's bytes instead of copying them, so they must stay unchanged
    // until Free has halted its channels.
    c->chunk = Mix_QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
    c->generation = generation;
    return c->chunk;
}

void SdlAudio::Prepare(int clip) {
    Converted* c = Slot(clip);
    if (!c || c->ahead.valid() || (c->chunk && c->generation == Audio::Generation(clip))) return;
    // A clip given its samples is short and converted when it first plays.
    Audio::Maker make = Audio::MakerOf(clip);
    if (!make) return;
    // Read before the worker starts, so a clip replaced meanwhile no longer matches when Chunk
    // collects the copy.
    c->aheadGeneration = Audio::Generation(clip);
    // A failed conversion hands back nothing, and the play converts it again and warns.
    c->ahead = std::async(std::launch::async, [make = std::move(make), device = m_output] {
        std::vector<Uint8> bytes;
        if (!Convert(device, make(), bytes)) bytes.clear();
        return bytes;
    });
}

void SdlAudio::Unload(int clip) {
    // A copy being made ahead is for the next play, so it stays.
    if (clip >= 0 && clip < static_cast<int>(m_clips.size())) Free(m_clips[clip]);
}

void SdlAudio::UnloadSilent() {
    std::vector<const Mix_Chunk*> playing;
    // A channel still names its last chunk after the sound has ended, so Mix_Playing decides.
    for (int channel = 0; channel < voices; ++channel)
        if (Mix_Playing(channel)) playing.push_back(Mix_GetChunk(channel));
    for (Converted& c : m_clips)
        if (std::find(playing.begin(), playing.end(), c.chunk) == playing.end()) Free(c);
}

int SdlAudio::Play(int clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= voices) return -1;
    Mix_Volume(channel, MixerVolume(volume));
    // 24 bits of number above 6 of channel make 30 bits, so an id is never negative and cannot be
    // mistaken for the -1 of a failure.
    int voice = (m_nextPlaying++ & 0xffffff) << channelBits | channel;
    m_voiceOfChannel[channel] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    // Id 323 gives 323 & 63 = 3; if channel 3 has since started another playing, the ids differ
    // and the result is -1. Six bits can name up to 63, hence the bound before the lookup.
    int channel = voice & ((1 << channelBits) - 1);
    return voice >= 0 && channel < voices && m_voiceOfChannel[channel] == voice ? channel : -1;
}

void SdlAudio::Stop(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    int channel = ChannelOf(voice);
    // A voice that ended still owns its channel until the next play there, so the mixer is asked
    // too.
    return channel >= 0 && Mix_Playing(channel);
}
