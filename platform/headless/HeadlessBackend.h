// The test back end: no window, a fixed 1/60 s frame advanced as fast as the CPU allows,
// no input of its own (tests and the command line script it), a silent audio device that
// keeps time and records what was played, and pixels only when a screenshot is asked for.
#pragma once
#include <vector>

#include "platform/Backend.h"

/// A silent device that remembers every Play, Prepare and Unload (of one clip or of the silent ones)
/// in order, for tests.
class RecordingAudioDevice : public SilentAudioDevice {
public:
    struct Call {
        enum Kind { play, prepare, unload } kind;
        int clip;
        float volume = 0;
        bool loop = false;
    };
    int Play(int clip, float volume, bool loop) override;
    void Prepare(int clip) override { m_calls.push_back({Call::prepare, clip}); }
    void Unload(int clip) override { m_calls.push_back({Call::unload, clip}); }
    /// An unload of every clip played that no voice plays now, as a device keeping copies does.
    void UnloadSilent() override;
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

class HeadlessBackend : public Backend {
public:
    static constexpr float frameSeconds = 1.f / 60;
    explicit HeadlessBackend(Vec2 screenSize = {1280, 720}) : m_screen(screenSize) {}

    bool Poll(InputState&) override { return true; }
    float FrameSeconds() override { return frameSeconds; }
    Vec2 screenSize() const override { return m_screen; }
    void SetScreenSize(Vec2 size) { m_screen = size; }
    void Present(const DrawList&) override {}
    bool showsFrames() const override { return false; }
    bool Screenshot(const DrawList& list, const std::string& path) override;
    AudioDevice* audio() override { return &m_audio; }
    RecordingAudioDevice& recorder() { return m_audio; }
    void SetCursorVisible(bool) override {}

private:
    Vec2 m_screen;
    RecordingAudioDevice m_audio;
};
