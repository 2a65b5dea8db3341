// Easing curves on [0, 1]. Inline: every running tween eases once a frame.
#pragma once

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, OutBack, InBack };

/// Eased progress for t in [0, 1].
inline float Evaluate(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((back + 1) * u + back);
        }
        case Ease::InBack: return t * t * ((back + 1) * t - back);
    }
    return t;
}
