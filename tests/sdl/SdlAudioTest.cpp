// The mixer device on SDL's dummy sound driver (no sound card needed): voices play, stop and
// never reach a later sound on the same channel; no device means silence and one warning.
#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Clear();
    EXPECT_FALSE(SdlAudio::Open());
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_EQ(Log::entries()[0].level, LogLevel::Warning);
}
