// SDL's software renderer stretches and turns a copy into new surfaces on every frame before it
// blends it, and blends a tinted copy pixel by pixel through its slowest path. Here a copy it
// would draw slowly is drawn to the same pixels the quick way: what is drawn at the same size
// and turn frame after frame (a hand at rest, a panel, the background) keeps the stretched and
// turned copy SDL itself made of it, a part of one colour is a fill (blended two pixels at a
// time), and an opaque copy that blends nothing is copied without blending. A GPU renderer needs
// none of it and gets SDL's plain copy.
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
        long long serial;                     ///< new with every texture made, so a kept copy never outlives its pixels
        std::optional<std::uint32_t> colour;  ///< of every pixel, straight ARGB, if all are one
        bool opaque = false;                  ///< every pixel
    };
    /// `active`: off, every copy is SDL's own (to compare against). `canvas`: the surface a
    /// renderer made for one draws on; a window's renderer draws on the window's.
    SoftwareCopies(SDL_Renderer* renderer, bool active, SDL_Surface* canvas = nullptr);
    ~SoftwareCopies();
    SoftwareCopies(const SoftwareCopies&) = delete;
    SoftwareCopies& operator=(const SoftwareCopies&) = delete;

    /// Draws `part` of the texture onto `to` with the texture's blending and tints, to the pixels
    /// SDL_RenderCopyExF gives with the same arguments.
    void Copy(const Source& source, const SDL_Rect& part, const SDL_FRect& to, double degrees, const SDL_FPoint* centre,
              SDL_RendererFlip flip);
    /// While hidden (under an opaque cover over everything), a copy draws nothing.
    void Hide(bool hidden) { m_hidden = m_active && hidden; }
    /// Ends a frame: a kept copy not drawn in it goes.
    void EndFrame();

private:
    // Serial, part, whole pixels of the target, turn, centre and flip.
    using Key = std::tuple<long long, int, int, int, int, int, int, double, float, float, int>;
    struct Kept {
        SDL_Texture* texture;  ///< nullptr: SDL draws it every time (it could not be kept)
        SDL_Rect at;           ///< where it goes, from the target's first pixel
        bool opaque;           ///< every pixel (an opaque texture stretched upright)
        bool used;
    };
    bool Fill(SDL_Texture* texture, std::uint32_t colour, const SDL_Rect& target);
    /// The surface SDL draws on now, if its pixels can be reached (not a target texture's).
    SDL_Surface* Canvas() const;
    const Kept* Find(const Key& key, const Source& source, const SDL_Rect& part, const SDL_FRect& to, double degrees,
                     const SDL_FPoint* centre, SDL_RendererFlip flip);
    Kept Capture(const Source& source, const SDL_Rect& part, const SDL_FRect& to, double degrees,
                 const SDL_FPoint* centre, SDL_RendererFlip flip);
    bool StretchedWhole(const SDL_Rect& target) const;

    SDL_Renderer* m_renderer;
    bool m_active;
    SDL_Surface* m_canvas;
    bool m_hidden = false;
    std::map<Key, Kept> m_kept;
    std::set<Key> m_seen, m_seenBefore;  // drawn by SDL in this frame, and in the last one
    double m_captureSeconds = 0;         // spent keeping copies in this frame
};
