// The mixer device on SDL's dummy sound driver (no sound card needed): voices play, stop and
// never reach a later sound on the same channel; a clip is converted once and only the device's
// copy kept, made ahead on a worker thread when prepared and again after it was let go of (alone,
// or with every clip no voice plays); no device means silence and one warning.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace {
int LongClip() { return Audio::RegisterClip("test/hum", std::vector<float>(Audio::sampleRate * 30, 0.1f)); }
}  // namespace

TEST(SdlAudio, VoicesPlayStopAndKeepToTheirOwnSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudio::Open();
    ASSERT_TRUE(device);
    int clip = LongClip();

    int first = device->Play(clip, 0.5f, false);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(device->IsPlaying(first));
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));

    // The next sound takes the freed channel; the old voice must not touch it.
    int second = device->Play(clip, 1, true);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    device->Stop(first);
    device->SetVolume(first, 0);
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_EQ(Mix_Volume(second & 63, -1), MIX_MAX_VOLUME);

    EXPECT_EQ(device->Play(-1, 1, false), -1);
    EXPECT_EQ(device->Play(Audio::clipCount(), 1, false), -1);
    EXPECT_EQ(device->Play(Audio::RegisterClip("test/empty", {}), 1, false), -1);
}

TEST(SdlAudio, AClipIsConvertedOnceIntoTheDevicesOwnCopyTheOnlyOneKept) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudio::Open();
    ASSERT_TRUE(device);
    int made = 0;
    const std::vector<float> samples = {0, 0.5f, -0.5f, 1, -1, 2, -2, 0.25f};
    int clip = Audio::RegisterLazyClip("test/steps", [&] { return ++made, samples; });
    int voice = device->Play(clip, 1, false);
    ASSERT_GE(voice, 0);
    EXPECT_NEAR(Audio::ClipSeconds(clip), 8.f / Audio::sampleRate, 1e-9);
    const Mix_Chunk* chunk = Mix_GetChunk(voice & 63);
    ASSERT_TRUE(chunk);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The dummy driver takes the mixer's usual 16-bit format at the clips' rate.
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(frequency, Audio::sampleRate);
    ASSERT_EQ(chunk->alen, samples.size() * channels * sizeof(Sint16));
    const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
    const Sint16 want[] = {0, 16384, -16384, 32767, -32767, 32767, -32767, 8192};
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (int c = 0; c < channels; ++c) EXPECT_NEAR(pcm[i * channels + c], want[i], 1) << i << " " << c;
    // Played again, the device's copy serves: the clip is not made again.
    device->Stop(voice);
    EXPECT_GE(device->Play(clip, 1, false), 0);
    EXPECT_EQ(made, 1);
    // Registered anew, the new samples are converted.
    Audio::RegisterClip("test/steps", {0.5f});
    int renewed = device->Play(clip, 1, false);
    ASSERT_GE(renewed, 0);
    EXPECT_EQ(Mix_GetChunk(renewed & 63)->alen, channels * sizeof(Sint16));
}

TEST(SdlAudio, APreparedClipIsMadeAwayFromThePlayIntoTheSameCopyAndOneLetGoOfIsMadeAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudio::Open();
    ASSERT_TRUE(device);
    std::vector<float> samples(4096);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) / 100 - 1;
    std::atomic<int> made = 0, madeHere = 0;
    const std::thread::id here = std::this_thread::get_id();
    auto maker = [&] {
        ++made;
        if (std::this_thread::get_id() == here) ++madeHere;
        return samples;
    };
    auto bytesOf = [](int voice) {
        const Mix_Chunk* chunk = Mix_GetChunk(voice & 63);
        return chunk ? std::vector<Uint8>(chunk->abuf, chunk->abuf + chunk->alen) : std::vector<Uint8>{};
    };
    int eager = device->Play(Audio::RegisterClip("test/eager", samples), 1, false);
    const std::vector<Uint8> converted = bytesOf(eager);
    ASSERT_FALSE(converted.empty());
    device->Stop(eager);

    const int clip = Audio::RegisterLazyClip("test/piece", maker);
    device->Prepare(clip);
    device->Prepare(clip);
    const int voice = device->Play(clip, 1, true);
    EXPECT_EQ(bytesOf(voice), converted);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(madeHere, 0);
    device->Prepare(clip);  // it is there already
    EXPECT_EQ(made, 1);

    device->Unload(clip);
    EXPECT_FALSE(device->IsPlaying(voice));
    const int again = device->Play(clip, 1, true);
    EXPECT_EQ(bytesOf(again), converted);
    EXPECT_EQ(made, 2);

    // Registered anew while it is being made: the new samples play, not the old maker's.
    device->Unload(clip);
    device->Prepare(clip);
    Audio::RegisterClip("test/piece", {0.5f});
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int renewed = device->Play(clip, 1, false);
    ASSERT_GE(renewed, 0);
    EXPECT_EQ(Mix_GetChunk(renewed & 63)->alen, channels * sizeof(Sint16));
}

TEST(SdlAudio, LettingGoOfTheSilentClipsKeepsWhatPlaysAndTheRestIsMadeAgainWhenPlayed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudio::Open();
    ASSERT_TRUE(device);
    int playingMade = 0, stoppedMade = 0;
    const std::vector<float> samples(Audio::sampleRate * 30, 0.1f);
    const int playing = Audio::RegisterLazyClip("test/on", [&] { return ++playingMade, samples; });
    const int stopped = Audio::RegisterLazyClip("test/off", [&] { return ++stoppedMade, samples; });
    const int voice = device->Play(playing, 1, true);
    device->Stop(device->Play(stopped, 1, false));

    device->UnloadSilent();
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(device->Play(playing, 1, false));
    device->Stop(device->Play(stopped, 1, false));
    EXPECT_EQ(playingMade, 1);
    EXPECT_EQ(stoppedMade, 2);
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Clear();
    EXPECT_FALSE(SdlAudio::Open());
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_EQ(Log::entries()[0].level, LogLevel::Warning);
}
