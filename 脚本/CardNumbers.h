// A card's numbers as the content gives them: which effects it runs, how it is aimed, what it
// costs and the values its effects read. The catalogue's card and CardBase share them, so a
// card template takes them over in one assignment.
#pragma once
#include "脚本/GameTypes.h"

struct CardNumbers {
    int cardNum = 0;       ///< the main effect, 1 to 33
    int extraCardNum = 0;  ///< the extra effect played 0.3 s later; 0 for none
    bool isArrow = false;
    ArrowType arrowType = ArrowType::none;
    int energy = 0;  ///< printed cost
    int buff = 0, debuff = 0, damage = 0, InsHealth = 0;
    int buff1 = 0, debuff1 = 0, damage1 = 0, InsHealth1 = 0;  ///< what the extra effect reads
};
