// Bored: does nothing; it only stands, takes hits and strikes the player at sleep time.
#pragma once
#include "脚本/EmotionKind.h"

class bored : public EmotionKind {
public:
};
