#include "scenes/Wiring.h"

void WireCards(Scene&, const Content&) {}
