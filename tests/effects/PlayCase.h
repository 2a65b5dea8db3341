// A card played through the pointer as a case of a table: what the board and the card hold
// before the play, and what must be true at given moments after it.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/effects/EffectBoard.h"

using K = emotionType;
using A = ArrowType;

struct Check {
    double at;  ///< seconds after the play
    std::function<void(EffectBoard&)> expect;
};

struct EffectCase {
    const char* name;
    int cardNum;
    A arrow;
    std::function<void(EffectBoard&, CardBase&)> arrange;
    int x, y;  ///< the aimed tile
    std::vector<Check> checks;
};

inline void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

inline int Health(Emotion* e) { return e ? e->health : -1000; }
inline bool Dead(Emotion* e) { return !e || e->isDeath; }

inline std::vector<Emotion*> Listed(const std::vector<Ref<Entity>>& list) {
    std::vector<Emotion*> emotions;
    for (const Ref<Entity>& entry : list)
        if (entry) emotions.push_back(entry->Get<Emotion>());
    return emotions;
}

/// Deals the case's card, arranges, plays it and runs its checks in time order.
class PlayedCard : public EffectBoard, public ::testing::WithParamInterface<EffectCase> {};

inline std::string CaseName(const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; }
