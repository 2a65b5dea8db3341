// The enumerations the game's areas share, with their names for the dump.
#pragma once
#include "platform/Fields.h"

enum class emotionType {
    happy,
    excited,
    brave,
    proud,  // positive
    bored,
    sad,
    angry,
    awkward,
    confused,
    fear,
    loneliness,
    guilty,
    exhaustion,
    hate,
    anxious
};
MW_ENUM_NAMES(emotionType, "happy", "excited", "brave", "proud", "bored", "sad", "angry", "awkward", "confused", "fear",
              "loneliness", "guilty", "exhaustion", "hate", "anxious")
constexpr bool IsPositive(emotionType t) { return static_cast<int>(t) <= static_cast<int>(emotionType::proud); }

/// Which tiles an arrow card can be aimed at.
enum class ArrowType { none, singlePos, singleNag, singleEmp, singleEmo, allPos, allNag };
MW_ENUM_NAMES(ArrowType, "none", "singlePos", "singleNag", "singleEmp", "singleEmo", "allPos", "allNag")

enum class enchantment { easy, inspiration, recall, restrain, insist, cheerUp, matching, belief, inference };
MW_ENUM_NAMES(enchantment, "easy", "inspiration", "recall", "restrain", "insist", "cheerUp", "matching", "belief",
              "inference")

/// The positive kind that unlocks an event option.
enum class lockType { none, happy, excited, brave, proud };
MW_ENUM_NAMES(lockType, "none", "happy", "excited", "brave", "proud")
