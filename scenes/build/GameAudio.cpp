// The game scene's numbered sounds: one audio source per child of the Music entity, in
// number order, with its authored volume; the day and night music loop.
#include "platform/Audio.h"
#include "scenes/SceneNames.h"
#include "scenes/build/Parts.h"

namespace build {
namespace {

struct Sound {
    float volume;
    bool loop = false;
    bool playOnAwake = false;
};

// By number: 18 the night, 19 the morning, 20 and 21 the day music (20 also opens Monday).
constexpr Sound kSounds[] = {
    {0.6f},        {0.7f}, {0.5f},  {0.6f}, {0.7f},        {0.5f},        {0.7f},
    {0.7f},        {0.7f}, {0.35f}, {0.7f}, {0.8f},        {0.7f},        {0.8f},
    {0.8f},        {0.7f}, {0.5f},  {0.5f}, {0.45f, true}, {0.45f, true}, {0.4f, true, true},
    {0.45f, true}, {0.8f}, {0.8f},  {0.9f},
};

}  // namespace

void GameAudio(Builder& world) {
    Entity& music = world.Node(names::music, nullptr);
    for (int n = 0; n < static_cast<int>(std::size(kSounds)); ++n) {
        auto& source = world.Node("sound." + std::to_string(n), &music).Add<AudioSource>();
        source.clip = Audio::FindClip("sound." + std::to_string(n));
        source.volume = kSounds[n].volume;
        source.loop = kSounds[n].loop;
        source.playOnAwake = kSounds[n].playOnAwake;
    }
}

}  // namespace build
