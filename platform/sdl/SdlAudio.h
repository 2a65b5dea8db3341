// Plays the registered clips through SDL2_mixer: each clip is converted once to the device's
// format, which is then the only copy kept; each voice is a mixer channel. A voice id names one
// playing, so an old id never reaches the sound that later took over its channel.
#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "platform/Audio.h"

class SdlAudio : public AudioDevice {
public:
    /// The device, or nullptr (after one warning) when there is no sound.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(int clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    struct Converted {
        int generation = 0;  // of the clip it was made from, to notice a replaced clip
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    SdlAudio(int frequency, Uint16 format, int channels);
    Mix_Chunk* Chunk(int clip);
    /// Mono float samples in the device's format.
    bool Convert(const std::vector<float>& samples, std::vector<Uint8>& out) const;
    /// The channel a voice id still owns, or -1.
    int ChannelOf(int voice) const;

    int m_frequency, m_channels;
    Uint16 m_format;
    std::vector<Converted> m_clips;
    std::vector<int> m_voiceOfChannel;
    int m_nextPlaying = 0;
};
