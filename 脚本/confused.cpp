/*
 * Hides the health until a lock is on, then falls back to the base label.
 */
#include "脚本/confused.h"

#include "脚本/Emotion.h"

std::string confused::Label(const Emotion& self) const { return self.lockTime <= 0 ? "?" : EmotionKind::Label(self); }
