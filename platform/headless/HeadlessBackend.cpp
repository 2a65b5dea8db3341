// Headless back end: screenshots go through the shared off-screen renderer.
#include "platform/headless/HeadlessBackend.h"

#include "platform/draw/Render.h"

int RecordingAudioDevice::Play(int clip, float volume, bool loop) {
    m_calls.push_back({Call::play, clip, volume, loop});
    return SilentAudioDevice::Play(clip, volume, loop);
}

bool HeadlessBackend::Screenshot(const DrawList& list, const std::string& path) {
    return RenderToPng(list, path, static_cast<int>(m_screen.x), static_cast<int>(m_screen.y));
}
