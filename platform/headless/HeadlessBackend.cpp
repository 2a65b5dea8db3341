// Headless back end: screenshots go through the shared off-screen renderer.
#include "platform/headless/HeadlessBackend.h"

#include <set>

#include "platform/draw/Render.h"

int RecordingAudioDevice::Play(int clip, float volume, bool loop) {
    m_calls.push_back({Call::play, clip, volume, loop});
    return SilentAudioDevice::Play(clip, volume, loop);
}

// Gathers the clips of all voices and, apart, those still sounding, then records an unload for
// each clip found only in the first set. With one voice playing clip 3, another finished on 3 and
// a third finished on 5, just 5 is recorded, and only once.
void RecordingAudioDevice::UnloadSilent() {
    std::set<int> played, playing;
    for (int voice = 0; voice < static_cast<int>(m_voices.size()); ++voice) {
        played.insert(m_voices[static_cast<std::size_t>(voice)].clip);
        if (IsPlaying(voice)) playing.insert(m_voices[static_cast<std::size_t>(voice)].clip);
    }
    for (int clip : played)
        if (!playing.contains(clip)) m_calls.push_back({Call::unload, clip});
}

bool HeadlessBackend::Screenshot(const DrawList& list, const std::string& path) {
    return RenderToPng(list, path, static_cast<int>(m_screen.x), static_cast<int>(m_screen.y));
}
