// Executes a draw list on an SDL renderer: the window and the off-screen screenshots share it.
// Keeps its textures between frames, so one ListRenderer belongs to one SDL renderer.
#pragma once
#include <SDL.h>

#include "platform/DrawList.h"
#include "platform/draw/SoftwareCopies.h"
#include "platform/draw/TextureCache.h"
#include "platform/draw/Viewport.h"

class ListRenderer {
public:
    /// What of a texture is drawn: `crop` (texture pixels), whose centre sits `offset` (world
    /// units, before the item's turn) from the item's centre, at `size` world units.
    struct Part {
        SDL_Rect crop;
        Vec2 offset, size;
    };

    /// `quickCopies` off: SDL's software renderer draws every copy its own way (the same pixels,
    /// slower). `canvas`: the surface a software renderer made for one draws on.
    explicit ListRenderer(SDL_Renderer* renderer, TextureLimits limits = {}, bool quickCopies = true,
                          SDL_Surface* canvas = nullptr)
        : m_renderer(renderer), m_cache(renderer, limits), m_copies(renderer, quickCopies, canvas) {}
    /// Draws the whole list onto a target of `screen` pixels (the caller presents it); false
    /// when a texture stood in for one not yet painted, so drawing the same list again differs.
    bool Draw(const DrawList& list, Vec2 screen);
    /// The window rests on the last frame drawn: what it did not draw goes, and the fonts
    /// matched for texts, which are matched again as they are needed.
    void Rest();
    /// The next list drawn is another scene's: the old one's textures go once it is drawn.
    void NewScene() { m_cache.NewScene(); }
    /// Whether painting aside has freed memory, in the heaps' holes, since the last call.
    bool TakeFreedAside() { return m_cache.TakeFreedAside(); }

private:
    /// The index of the topmost item that hides everything under it but a few percent (an
    /// opaque picture over the whole view, as the fade is when a scene opens), or -1.
    int Cover(const DrawList& list, const Viewport& view);
    /// The texture to draw, or nullptr for an unseen item, whose is painted ahead.
    const TextureCache::Texture* Ask(const std::string& key, float scale, float unit,
                                     const TextureCache::Painter& paint, bool barelyShows = false);
    /// An item's world size, as far as it is known before painting (none for a text without a box).
    static Vec2 WorldSize(const DrawItem& item, const DrawList& list);
    /// Whether painting a thing of that size ahead stays within what the screen can show.
    static bool Fits(Vec2 size, const Viewport& view);
    static bool OutOfView(const DrawItem& item, Vec2 size, const Viewport& view);
    const TextureCache::Texture* PictureTexture(const DrawItem& item, const Viewport& view, bool silhouette);
    void DrawItemOf(const DrawItem& item, const DrawList& list, const Viewport& view);
    void DrawPicture(const DrawItem& item, const Viewport& view);
    void DrawText(const DrawItem& item, const TextStyle& style, const Viewport& view);
    /// Draws `part` of `t`, or `only` that much of it (texture pixels of what was painted).
    void Copy(const TextureCache::Texture& t, const Part& part, const DrawItem& item, const Viewport& view,
              const SDL_Rect* only = nullptr);

    SDL_Renderer* m_renderer;
    TextureCache m_cache;
    SoftwareCopies m_copies;
    /// What is drawn now is not seen: wholly clear (it is about to fade in) or only listed as
    /// soon shown; either way it is painted ahead.
    enum class Unseen { No, Clear, Soon };
    bool m_mayWait = false;  // what is drawn now is hidden or out of view: its painting may wait
    Unseen m_unseen = Unseen::No;
};
