#include "scenes/Wiring.h"

void WireEmotions(Scene&, const Content&) {}
