#include "脚本/EmotionKind.h"

#include "脚本/Emotion.h"

const EmotionKind& EmotionKind::Of(emotionType) {
    static const EmotionKind plain;
    return plain;
}

void EmotionKind::Leave(Emotion&) const {}

std::string EmotionKind::Label(const Emotion& self) const { return std::to_string(self.health); }

int EmotionKind::PlayerDamage(const Emotion& self) const { return self.health; }

void EmotionKind::ForNeighbours(const Emotion&, bool, const std::function<void(Ground&)>&) {}

Emotion* EmotionKind::LivingOn(const Ground&) { return nullptr; }

void EmotionKind::ShootEveryPositive(Emotion&, int) {}
