// Registers the game's pictures and sounds.
#include "scenes/art/Art.h"

void RegisterArt() {}
