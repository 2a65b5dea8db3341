// What each shot of the gallery sets up in a freshly built scene: panels opened through the
// game's own controllers where they exist, templates cloned and laid out where they do not.
#pragma once
#include <functional>
#include <string>
#include <vector>

class Scene;

struct GalleryShot {
    std::string file;
    int scene = 1;      ///< 0 the main menu, 1 the game
    float seconds = 1;  ///< run after the set-up, so starts, tweens and typing settle
    std::function<void(Scene&)> setUp;
    /// Run once the set-up has settled (the pointer moved onto what it shows hovered), then
    /// another `thenSeconds` before the picture.
    std::function<void(Scene&)> then{};
    float thenSeconds = 1;
};

/// Every shot in the order they are taken.
std::vector<GalleryShot> GalleryShots();
