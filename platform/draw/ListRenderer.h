// Executes a draw list on an SDL renderer: the window and the off-screen screenshots share it.
// Keeps its textures between frames, so one ListRenderer belongs to one SDL renderer.
#pragma once
#include <SDL.h>

#include "platform/DrawList.h"
#include "platform/draw/TextureCache.h"
#include "platform/draw/Viewport.h"

class ListRenderer {
public:
    explicit ListRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_cache(renderer) {}
    /// Draws the whole list onto a target of `screen` pixels (the caller presents it).
    void Draw(const DrawList& list, Vec2 screen);

private:
    void DrawPicture(const DrawItem& item, const Viewport& view);
    void DrawText(const DrawItem& item, const TextStyle& style, const Viewport& view);
    /// Copies the part `crop` (texture pixels) of a texture, whose local centre sits at
    /// `offset` (world units, unrotated) from the item's centre, at `size` world units.
    void Copy(const TextureCache::Texture& t, const SDL_Rect& crop, const DrawItem& item, Vec2 offset, Vec2 size,
              const Viewport& view);

    SDL_Renderer* m_renderer;
    TextureCache m_cache;
};
