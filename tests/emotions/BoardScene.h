// A small playing field for the emotion tests and the enemy-phase benchmark: a 6 × 4 grid of
// tiles (groundPos x 0…5, y 0…3, tile order row by row), the controllers the emotions read
// (turn, player and pointer data with their own frame logic off), 25 numbered sounds, and one
// template per kind, named after it, with the layout the emotions rely on.
#pragma once

class Scene;

constexpr int kBoardColumns = 6, kBoardRows = 4;

void BuildBoardScene(Scene& scene);
