// Plays the registered clips through SDL2_mixer: each clip is converted once to the device's
// format, which is then the only copy kept, until the game lets go of it (a piece of music that
// has stopped); a clip prepared ahead is made and converted on a worker thread. Each voice is a
// mixer channel. A voice id names one playing, so an old id never reaches the sound that later
// took over its channel.
#pragma once
#include <SDL_mixer.h>

#include <future>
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
    void Prepare(int clip) override;
    void Unload(int clip) override;
    void UnloadSilent() override;

    /// The device's format.
    struct Output {
        int frequency;
        Uint16 format;
        int channels;
    };

private:
    struct Converted {
        int generation = 0;  // of the clip it was made from, to notice a replaced clip
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
        std::future<std::vector<Uint8>> ahead;  // being made and converted on a worker thread
        int aheadGeneration = 0;
    };
    explicit SdlAudio(Output device);
    /// The clip's slot, or nullptr for an unknown clip.
    Converted* Slot(int clip);
    Mix_Chunk* Chunk(int clip);
    /// Stops the voices playing the slot's chunk and frees it.
    static void Free(Converted& c);
    /// The channel a voice id still owns, or -1.
    int ChannelOf(int voice) const;

    Output m_output;
    std::vector<Converted> m_clips;
    std::vector<int> m_voiceOfChannel;
    int m_nextPlaying = 0;
};
