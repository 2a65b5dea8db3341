#include "脚本/CardEffect.h"

void CardEffect::UseEffect() {}
