// Textures of painted pictures and texts, keyed by what they show and the pixel scale they
// are shown at, so each is painted once and stays sharp at any window size. Scales are
// kept on a fine ladder; when too many new textures are due in one frame (a scale tween
// of many cards), the nearest painted scale stands in until a later frame. Textures not
// used for a while are dropped, and the least recently used beyond a memory budget (a typed
// text makes a new texture with every letter).
#pragma once
#include <SDL.h>
#include <cairo.h>

#include <cstddef>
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

    static constexpr std::size_t defaultBudget = std::size_t{128} << 20;  // bytes of pixels
    explicit TextureCache(SDL_Renderer* renderer, std::size_t budget = defaultBudget)
        : m_renderer(renderer), m_budget(budget) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of `key` at `scale` (or near it); nullptr when none could be made.
    const Texture* Get(const std::string& key, float scale, const Painter& paint);
    /// Ends a frame: drops what has not been used for a while, and more when over budget.
    void EndFrame();
    std::size_t bytes() const { return m_bytes; }

private:
    using Scales = std::map<int, Texture>;  // by step on the ladder
    Texture* Make(Scales& scales, int step, float scale, const Painter& paint);
    static Texture* Nearest(Scales& scales, int step);
    void DropOverBudget();
    void Drop(Texture& t);

    SDL_Renderer* m_renderer;
    std::size_t m_budget, m_bytes = 0;
    std::unordered_map<std::string, Scales> m_entries;
    long long m_frame = 0;
    int m_madeThisFrame = 0;
};
