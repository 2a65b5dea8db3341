#include "scenes/Wiring.h"

void WireEffects(Scene&, const Content&) {}
