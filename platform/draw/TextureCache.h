// Textures of painted pictures and texts, keyed by what they show and the pixel scale they are
// shown at, so each is painted once and stays sharp at any window size. Scales are kept on a
// fine ladder of steps from the scale a thing is shown at when its size is 1 (its unit), and
// painted at the step's scale: a thing at rest is painted texel for pixel, and a scale tween
// asks for the same few sizes again (and Pango for the same few font sizes). Painting within a
// frame is bounded by time: once a frame's budget is spent, a texture already painted at the
// nearest scale stands in until a later frame. The window's cache paints aside, on a thread of its
// own, every size that something already painted can stand in for, and what barely shows; what
// comes back is made into textures as the frame's painting time allows, the rest in later
// frames. A texture may keep only the inked part of what was painted (a text's box is mostly
// clear).
// Textures not used for a while are dropped, and
// the least recently used beyond a memory budget.
#pragma once
#include <SDL.h>
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/draw/PaintWorker.h"
#include "platform/draw/TextPainter.h"

/// What a cache may keep and spend.
struct TextureLimits {
    std::size_t bytes = std::size_t{64} << 20;  ///< of pixels kept
    /// Painting time a frame may spend while older textures can stand in; 0: no bound
    /// (a screenshot paints everything it shows).
    double paintSeconds = 0;
    /// Whether a texture keeps only the inked part of what was painted. Without it (screenshots)
    /// every copy samples the whole, so its pixels never move by the rounding of a part.
    bool inkedOnly = false;
    /// Whether a size that another can stand in for is painted aside, on a thread of its own.
    bool paintAside = false;
};

class TextureCache {
public:
    struct Painted {
        cairo_surface_t* surface;  ///< the cache destroys it
        float scale;               ///< what it was painted at
        std::shared_ptr<const TypedPlaces> places = nullptr;
    };
    /// Painting aside calls it on another thread: it must hold what it paints by value.
    using Painter = std::function<Painted(float scale)>;
    using Clock = std::function<double()>;  ///< seconds
    struct Texture {
        SDL_Texture* texture = nullptr;
        float scale = 1;                            ///< pixels of the texture per unit of what it shows
        int width = 0, height = 0;                  ///< of what was painted
        SDL_Rect inked{};                           ///< the part of it the texture keeps: clear pixels cost no memory
        bool opaque = false;                        ///< every pixel
        long long serial = 0;                       ///< new with every texture made
        std::optional<std::uint32_t> colour;        ///< of every pixel kept, straight ARGB, if all are one
        std::shared_ptr<const TypedPlaces> places;  ///< a typed text's characters
        long long lastUsed = 0;
    };
    explicit TextureCache(SDL_Renderer* renderer, TextureLimits limits = {}, Clock clock = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of `key` at `scale` (or near it) on the ladder from `unit`; nullptr when
    /// none could be made. `mayWait` (something that barely shows): nullptr too when none is
    /// painted yet and painting is bounded, in the first frame, once its time is spent, or
    /// whenever it is painted aside.
    const Texture* Get(const std::string& key, float scale, float unit, const Painter& paint, bool mayWait = false);
    /// Paints `key` at `scale` aside, ahead of its being shown (it is drawn unseen now), once,
    /// and only when nothing of it is painted or coming; nothing without painting aside.
    void Ahead(const std::string& key, float scale, float unit, const Painter& paint);
    /// Paints `key` at `scale` aside, ahead of its being shown at that size soon (a tween's end,
    /// a part about to be revealed), unless it is painted or coming; what is painted stays while
    /// it is asked for, and what waits to be painted is forgotten once it is not.
    void Toward(const std::string& key, float scale, float unit, const Painter& paint);
    /// Makes textures of what was painted aside, within the frame's painting time (at least one).
    void TakePaintedAside();
    /// Ends a frame: drops what has not been used for a while, and more when over budget.
    void EndFrame();
    /// The window rests on its last frame, drawn a while ago: drops all that frame did not draw,
    /// which drawn frames would have dropped by now, and runs `tidy` on each thread that paints.
    void Rest(const std::function<void()>& tidy);
    /// Another scene is shown from this frame on: what waits to be painted for the old one is
    /// forgotten now, and all this frame does not draw goes at its end, so the two scenes'
    /// textures are never held together for the seconds an unused one is kept.
    void NewScene();
    std::size_t bytes() const { return m_bytes; }
    /// Whether it paints on a thread of its own: what is only painted ahead asks for nothing otherwise.
    bool paintsAside() const { return m_aside != nullptr; }
    /// Whether the painting thread has painted and gone idle since the last call.
    bool TakeFreedAside() { return m_aside && m_aside->TakeFreed(); }
    /// Whether the frame so far drew every texture at its own scale (no stand-in).
    bool complete() const { return m_standIns == 0; }
    /// The scale a texture asked for at `scale` is painted at, on the ladder from `unit`.
    static float LadderScale(float scale, float unit = 1);

private:
    using Steps = std::map<int, Texture>;
    struct Scales {
        float unit = 0;
        Steps steps;
        bool asked = false;  ///< its first texture is being painted aside
        bool next = false;   ///< and next, since the drawing thread could not paint it itself
    };
    /// The painter as the painting thread runs it: pixels made ready to upload there too.
    PaintWorker::Painter Aside(const Painter& paint) const;
    /// Whether `key` at `step` has come back from aside and waits to become a texture.
    bool ComingIn(const std::string& key, int step) const;
    /// The ladder of `key` from `unit`, emptied when the unit changed.
    Scales& Entry(const std::string& key, float unit);
    Texture* Make(Scales& scales, int step, const Painter& paint);
    Texture* Adopt(Scales& scales, int step, const ReadyPixels& ready);
    static Texture* Nearest(Steps& steps, int step);
    bool OverPaintBudget() const;
    void DropOverBudget();
    /// Drops every texture last used before `frame`, and the entries left empty.
    void DropUnusedBefore(long long frame);
    void Drop(Texture& t);

    SDL_Renderer* m_renderer;
    TextureLimits m_limits;
    Clock m_clock;
    std::size_t m_bytes = 0;
    long long m_made = 0;
    std::unordered_map<std::string, Scales> m_entries;
    long long m_frame = 0;
    double m_paintedSeconds = 0;
    int m_standIns = 0;
    bool m_newScene = false;                  // this frame is the new scene's first
    std::deque<PaintWorker::Done> m_painted;  // aside, not yet made into textures
    std::unordered_set<std::string> m_paintedAhead;
    std::unique_ptr<PaintWorker> m_aside;  // last: its thread stops before the rest goes
};
