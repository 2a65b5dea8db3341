#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/QuietStderr.h"

namespace {
constexpr int voices = 32;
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
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!OpenDevice()) {
        Log::Warning(std::string("no sound device, playing silent: ") + SDL_GetError());
        return nullptr;
    }
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(voices);
    return std::unique_ptr<SdlAudio>(new SdlAudio(frequency, format, channels));
}

SdlAudio::SdlAudio(int frequency, Uint16 format, int channels)
    : m_frequency(frequency), m_channels(channels), m_format(format), m_voiceOfChannel(voices, -1) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (Converted& c : m_clips) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(int clip) {
    if (clip < 0 || clip >= Audio::clipCount()) return nullptr;
    if (static_cast<int>(m_clips.size()) <= clip) m_clips.resize(clip + 1);
    Converted& c = m_clips[clip];
    const std::vector<float>& samples = Audio::Samples(clip);
    if (c.chunk && c.source == samples.data() && c.sourceSize == samples.size()) return c.chunk;
    if (c.chunk) {
        for (int channel = 0; channel < voices; ++channel)
            if (Mix_GetChunk(channel) == c.chunk) Mix_HaltChannel(channel);
        Mix_FreeChunk(c.chunk);
        c = Converted{};
    }
    if (samples.empty()) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, Audio::sampleRate, m_format, m_channels, m_frequency) < 0) {
        Log::Warning("sound '" + Audio::ClipName(clip) + "' not converted: " + SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(samples.size() * sizeof(float));
    c.bytes.resize(static_cast<std::size_t>(cvt.len) * cvt.len_mult);
    std::memcpy(c.bytes.data(), samples.data(), cvt.len);
    cvt.buf = c.bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("sound '" + Audio::ClipName(clip) + "' not converted: " + SDL_GetError());
        return nullptr;
    }
    c.bytes.resize(cvt.len_cvt);
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    c.source = samples.data();
    c.sourceSize = samples.size();
    return c.chunk;
}

int SdlAudio::Play(int clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= voices) return -1;
    Mix_Volume(channel, MixerVolume(volume));
    int voice = (m_nextPlaying++ & 0xffffff) << channelBits | channel;
    m_voiceOfChannel[channel] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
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
    return channel >= 0 && Mix_Playing(channel);
}
