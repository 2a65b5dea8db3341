#include "scenes/Wiring.h"

void WireTurn(Scene&, const Content&) {}
