// Textures of painted pictures and texts, keyed by what they show and the pixel scale they
// are shown at, so each is painted once and stays sharp at any window size. Scales are
// kept on a fine ladder; when too many new textures are due in one frame (a scale tween
// of many cards), the nearest painted scale stands in until a later frame. Textures not
// used for a while are dropped.
#pragma once
#include <SDL.h>
#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

class TextureCache {
public:
    struct Painted {
        cairo_surface_t* surface;  ///< the cache destroys it
        float scale;               ///< what it was painted at
    };
    using Painter = std::function<Painted(float scale)>;
    struct Texture {
        SDL_Texture* texture = nullptr;
        float scale = 1;  ///< pixels of the texture per unit of what it shows
        int width = 0, height = 0;
        long long lastUsed = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of `key` at `scale` (or near it); nullptr when none could be made.
    const Texture* Get(const std::string& key, float scale, const Painter& paint);
    /// Ends a frame: drops what has not been used for a while.
    void EndFrame();

private:
    using Scales = std::map<int, Texture>;  // by step on the ladder
    Texture* Make(Scales& scales, int step, float scale, const Painter& paint);
    static Texture* Nearest(Scales& scales, int step);

    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, Scales> m_entries;
    long long m_frame = 0;
    int m_madeThisFrame = 0;
};
