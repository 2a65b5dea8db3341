// Animator clips: absolute values keyed in time, applied each frame while a clip plays.
#include <algorithm>

#include "platform/Components.h"
#include "platform/Entity.h"
#include "platform/TweenProperties.h"

namespace {
// Plays named clips of keyed values on an entity. A trigger picks the clip and rewinds its clock;
// each advance then samples the tracks at the new time and writes the results into the entity.
// Outside its keys a track holds its first or last value.
float Sample(const std::vector<AnimKey>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimKey &a = keys[i - 1], &b = keys[i];
        // Keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
        if (time <= b.time)
            return b.time > a.time ? math::Lerp(a.value, b.value, (time - a.time) / (b.time - a.time)) : b.value;
    }
    return keys.back().value;
}

// Reads only each track's last key, so keys must be in ascending time order.
float Length(const AnimClip& clip) {
    float end = 0;
    for (auto& track : clip.tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    return end;
}

void Apply(Entity& e, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::Alpha: tweenprop::SetAlpha(e, v); break;
        case AnimProperty::Scale: e.localScale = {v, v, v}; break;
        case AnimProperty::PositionX: e.localPosition.x = v; break;
        case AnimProperty::PositionY: e.localPosition.y = v; break;
        case AnimProperty::Rotation: e.localRotation = v; break;
    }
}
}  // namespace

void Animator::SetTrigger(const std::string& name) {
    lastTrigger = name;
    ++triggerCount;
    // An unknown name is still counted, but leaves the current clip playing.
    if (clips.count(name)) {
        m_playing = name;
        m_time = 0;
    }
}

void Animator::Advance(float seconds) {
    auto it = m_playing.empty() ? clips.end() : clips.find(m_playing);
    if (it == clips.end()) return;
    m_time += seconds;
    for (auto& track : it->second.tracks) Apply(entity(), track.property, Sample(track.keys, m_time));
    // Tested after applying, so a step past the end still writes the final values.
    if (m_time >= Length(it->second)) m_playing.clear();
}
