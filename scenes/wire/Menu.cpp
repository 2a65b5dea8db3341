#include "scenes/Wiring.h"

void WireMenu(Scene&, const Content&) {}
