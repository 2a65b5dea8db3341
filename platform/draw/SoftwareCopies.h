// SDL's software renderer stretches a scaled copy's whole part into a new surface on every
// frame before it blends it, and blends a tinted copy pixel by pixel through its slowest path.
// Here a copy it would draw slowly is drawn to the same pixels the quick way: the stretched copy
// of what is drawn at the same size frame after frame (a hand at rest, a panel, the background)
// is kept, made by SDL's own stretch, and a part of one colour is a fill. A GPU renderer needs
// none of it and gets the plain copy.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

class SoftwareCopies {
public:
    /// What a copy needs to know of its texture.
    struct Source {
        SDL_Texture* texture;
        long long serial;  ///< new with every texture made, so a kept copy never outlives its pixels
        std::optional<std::uint32_t> colour;  ///< of every pixel, straight ARGB, if all are one
    };
    /// `active`: off, every copy is SDL's own (to compare against).
    SoftwareCopies(SDL_Renderer* renderer, bool active);
    ~SoftwareCopies();
    SoftwareCopies(const SoftwareCopies&) = delete;
    SoftwareCopies& operator=(const SoftwareCopies&) = delete;

    /// Draws `part` of the texture upright onto `to`, with the texture's blending and tints, to
    /// the pixels SDL_RenderCopyF gives.
    void Copy(const Source& source, const SDL_Rect& part, const SDL_FRect& to);
    /// Ends a frame: a kept copy not drawn in it goes.
    void EndFrame();

private:
    using Key = std::tuple<long long, int, int, int, int, int, int>;  // serial, part, size
    bool Fill(SDL_Texture* texture, std::uint32_t colour, const SDL_Rect& target);
    SDL_Texture* Kept(const Source& source, const SDL_Rect& part, const SDL_Rect& target);
    SDL_Texture* Stretch(SDL_Texture* texture, const SDL_Rect& part, int w, int h);
    bool StretchedWhole(const SDL_Rect& target) const;

    SDL_Renderer* m_renderer;
    bool m_active;
    struct Copied {
        SDL_Texture* texture;
        bool used;
    };
    std::map<Key, Copied> m_kept;
    std::set<Key> m_seen, m_seenBefore;  // stretched by SDL in this frame, and in the last one
};
