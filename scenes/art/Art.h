// Every picture and sound of the game, made in code. RegisterArt() declares the pictures
// (painted lazily by the picture registry) and synthesizes the sound clips.
#pragma once

/// Registers all pictures and all sound clips; call once at start-up.
void RegisterArt();
