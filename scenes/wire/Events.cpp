#include "scenes/Wiring.h"

void WireEvents(Scene&, const Content&) {}
