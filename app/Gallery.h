// The contributors' picture book: the menu, the game scene, each panel over the field, every
// card, emotion and effect on its own, written as PNGs into one folder from the real scenes.
#pragma once
#include <string>

class Engine;

/// Writes every shot into `dir` (made when missing) at the back end's size and in the scenes'
/// language. Settings stay in memory. False when the folder or a picture could not be written.
bool RunGallery(Engine& engine, const std::string& dir);
