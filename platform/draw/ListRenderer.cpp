#include "platform/draw/ListRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/draw/Ladder.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Surfaces.h"
#include "platform/draw/TextLayout.h"
#include "platform/draw/TextPainter.h"

namespace {

Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.f, 1.f) * 255)); }

template <class T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

std::string TextKey(const TextStyle& s) {
    std::string key = "t";
    for (float f : {s.fontSize, s.colour.r, s.colour.g, s.colour.b, s.box.x, s.box.y, s.minScale, s.outline.r,
                    s.outline.g, s.outline.b, s.outline.a})
        AppendBytes(key, f);
    AppendBytes(key, s.align);
    AppendBytes(key, s.bold);
    key += s.shownBytes >= 0 ? 'y' : 'n';  // typed: painted with its characters' places
    return key + s.text;
}

// What a typed text shows of its painting: the lines above the one being typed, and that line
// up to the end of its last typed character; nothing before the first, everything once all is.
std::vector<SDL_Rect> Typed(const TextureCache::Texture& t, int shownBytes) {
    if (!t.places || t.places->chars.empty()) return {{0, 0, t.width, t.height}};
    const auto& chars = t.places->chars;
    auto next = std::upper_bound(chars.begin(), chars.end(), shownBytes - 1,
                                 [](int at, const TypedPlaces::Char& c) { return at < c.start; });
    if (next == chars.begin()) return {};
    if (next == chars.end()) return {{0, 0, t.width, t.height}};
    const TypedPlaces::Char& last = *std::prev(next);
    const TypedPlaces::Line& line = t.places->lines[static_cast<std::size_t>(last.line)];
    return {{0, 0, t.width, line.top}, {0, line.top, last.right, line.bottom - line.top}};
}

// The part of a picture that a horizontal or vertical fill keeps.
ListRenderer::Part FilledPart(const TextureCache::Texture& t, const DrawItem& item, float fill, bool radial) {
    ListRenderer::Part part{{0, 0, t.width, t.height}, {}, item.size};
    if (radial || fill >= 1) return part;
    if (item.fillMethod == FillMethod::Horizontal) {
        part.crop.w = std::max(1, static_cast<int>(std::lround(t.width * fill)));
        float kept = static_cast<float>(part.crop.w) / t.width;
        part.offset.x = (kept - 1) / 2 * part.size.x;  // the left part stays
        part.size.x *= kept;
    } else if (item.fillMethod == FillMethod::Vertical) {
        part.crop.h = std::max(1, static_cast<int>(std::lround(t.height * fill)));
        part.crop.y = t.height - part.crop.h;
        float kept = static_cast<float>(part.crop.h) / t.height;
        part.offset.y = (kept - 1) / 2 * part.size.y;  // the bottom part stays
        part.size.y *= kept;
    }
    return part;
}

void SetMods(SDL_Texture* texture, Colour tint, float alpha, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(alpha));
    SDL_SetTextureBlendMode(texture, blend);
}
}  // namespace

bool ListRenderer::Draw(const DrawList& list, Vec2 screen) {
    Viewport view = Viewport::Fit(list, screen);
    m_cache.TakePaintedAside();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_Rect bounds{static_cast<int>(std::lround(view.left)), static_cast<int>(std::lround(view.top)),
                    static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
    const Colour& bg = list.background;
    SDL_SetRenderDrawColor(m_renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderFillRect(m_renderer, &bounds);
    // Nothing spills into the bars, whatever the window's shape.
    SDL_RenderSetClipRect(m_renderer, &bounds);
    // What a cover hides is painted as the frame's painting time allows, the rest later: so a
    // scene's first frame, under its closed fade, is presented before its pictures are painted.
    int cover = Cover(list, view);
    // What an opaque cover hides wholly need not be copied; its textures are still asked for, so
    // they stay painted for when the cover goes.
    const DrawItem* over = cover >= 0 ? &list.items[cover] : nullptr;
    bool hides = over && Byte(over->colour.a) == 255 && over->size.x > 0 && over->size.y > 0;
    // What is soon shown first, so the painting thread takes it before this frame's stand-ins.
    if (m_cache.paintsAside())
        for (const DrawItem& item : list.ahead) {
            if (!Fits(WorldSize(item, list), view)) continue;
            m_unseen = Unseen::Soon;
            DrawItemOf(item, list, view);
        }
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        const DrawItem& item = list.items[i];
        m_copies.Hide(hides && i < cover);
        // Hidden or outside the view, its painting may wait (a panel sliding in from the edge).
        Vec2 size = WorldSize(item, list);
        m_mayWait = i < cover || OutOfView(item, size, view);
        // Wholly clear, it is about to fade in: painted ahead, so its first visible frame has it.
        m_unseen = item.colour.a <= 0 && Fits(size, view) ? Unseen::Clear : Unseen::No;
        DrawItemOf(item, list, view);
    }
    m_mayWait = false;
    m_unseen = Unseen::No;
    m_copies.Hide(false);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    bool complete = m_cache.complete();
    m_cache.EndFrame();
    m_copies.EndFrame();
    return complete;
}

const TextureCache::Texture* ListRenderer::PictureTexture(const DrawItem& item, const Viewport& view, bool silhouette) {
    int id = item.sprite;
    float fill = std::clamp(item.fill, 0.f, 1.f);
    Vec2 pixels{std::abs(item.size.x) * view.pixelsPerUnit, std::abs(item.size.y) * view.pixelsPerUnit};
    if (id < 0 || id >= Pictures::count() || (item.colour.a <= 0 && m_unseen == Unseen::No) || fill <= 0 ||
        pixels.x <= 0 || pixels.y <= 0)
        return nullptr;
    float scale = std::max(pixels.x / Pictures::Width(id), pixels.y / Pictures::Height(id));
    bool radial = item.fillMethod == FillMethod::Radial360 && fill < 1;
    int percent = static_cast<int>(std::lround(fill * 100));
    if (radial && percent == 0) return nullptr;

    std::string key(silhouette ? "s" : "p");
    key += std::to_string(id);
    if (radial) key += 'r' + std::to_string(percent);
    // At size 1 the picture shows its world size.
    float unit = view.pixelsPerUnit * std::max(Pictures::WorldSize(id).x / Pictures::Width(id),
                                               Pictures::WorldSize(id).y / Pictures::Height(id));
    // One colour stretched looks the same at any size, unless a fill cuts its edge.
    if (Pictures::Plain(id) && fill >= 1) scale = unit = 1;
    return Ask(key, scale, unit, [=](float s) {
        cairo_surface_t* surface = Pictures::Paint(id, s);
        if (radial) MaskRadial(surface, percent / 100.f);
        if (silhouette) Whiten(surface);
        return TextureCache::Painted{surface, s};
    });
}

void ListRenderer::DrawPicture(const DrawItem& item, const Viewport& view) {
    const TextureCache::Texture* t = PictureTexture(item, view, false);
    if (!t) return;
    float fill = std::clamp(item.fill, 0.f, 1.f);
    bool radial = item.fillMethod == FillMethod::Radial360 && fill < 1;
    SetMods(t->texture, item.colour, item.colour.a, SDL_BLENDMODE_BLEND);
    Copy(*t, FilledPart(*t, item, fill, radial), item, view);

    // A flash adds a white copy of the same shape; it fades with the picture.
    if (item.flash <= 0) return;
    const TextureCache::Texture* white = PictureTexture(item, view, true);
    if (!white) return;
    SetMods(white->texture, Colour::White(), std::min(item.flash, 1.f) * item.colour.a, SDL_BLENDMODE_ADD);
    Copy(*white, FilledPart(*white, item, fill, radial), item, view);
}

void ListRenderer::DrawItemOf(const DrawItem& item, const DrawList& list, const Viewport& view) {
    if (item.kind == DrawItem::Kind::Picture)
        DrawPicture(item, view);
    else if (item.text >= 0 && item.text < static_cast<int>(list.texts.size()))
        DrawText(item, list.texts[item.text], view);
}

void ListRenderer::Rest() { m_cache.Rest(ForgetFontCaches); }

const TextureCache::Texture* ListRenderer::Ask(const std::string& key, float scale, float unit,
                                               const TextureCache::Painter& paint, bool barelyShows) {
    if (m_unseen == Unseen::No) return m_cache.Get(key, scale, unit, paint, m_mayWait || barelyShows);
    if (m_unseen == Unseen::Clear)
        m_cache.Ahead(key, scale, unit, paint);
    else
        m_cache.Toward(key, scale, unit, paint);
    return nullptr;
}

Vec2 ListRenderer::WorldSize(const DrawItem& item, const DrawList& list) {
    if (item.kind == DrawItem::Kind::Picture) return item.size;
    if (item.text < 0 || item.text >= static_cast<int>(list.texts.size())) return {};
    // A text's item size is its scale; without a box, its width is known once it is laid out.
    const TextStyle& style = list.texts[item.text];
    return {style.box.x * item.size.x, std::max(style.box.y, style.fontSize) * item.size.y};
}

bool ListRenderer::Fits(Vec2 size, const Viewport& view) {
    return std::abs(size.x) * view.pixelsPerUnit <= view.width && std::abs(size.y) * view.pixelsPerUnit <= view.height;
}

bool ListRenderer::OutOfView(const DrawItem& item, Vec2 size, const Viewport& view) {
    if (size.x == 0) return false;  // a text without a box: its width is not known yet
    Vec2 centre = view.ToScreen(item.position);
    float reach = std::hypot(size.x, size.y) / 2 * view.pixelsPerUnit;  // however it is turned
    return centre.x + reach < view.left || centre.x - reach > view.left + view.width || centre.y + reach < view.top ||
           centre.y - reach > view.top + view.height;
}

int ListRenderer::Cover(const DrawList& list, const Viewport& view) {
    constexpr float coverAlpha = 0.95f;
    for (int i = static_cast<int>(list.items.size()) - 1; i >= 0; --i) {
        const DrawItem& item = list.items[i];
        if (item.kind != DrawItem::Kind::Picture || item.colour.a < coverAlpha || item.rotation != 0 || item.fill < 1)
            continue;
        Vec2 half{std::abs(item.size.x) / 2 * view.pixelsPerUnit, std::abs(item.size.y) / 2 * view.pixelsPerUnit};
        Vec2 centre = view.ToScreen(item.position);
        bool covers = centre.x - half.x <= view.left && centre.x + half.x >= view.left + view.width &&
                      centre.y - half.y <= view.top && centre.y + half.y >= view.top + view.height;
        if (!covers) continue;
        const TextureCache::Texture* t = PictureTexture(item, view, false);
        if (t && t->opaque) return i;
    }
    return -1;
}

void ListRenderer::DrawText(const DrawItem& item, const TextStyle& style, const Viewport& view) {
    float ppu = view.pixelsPerUnit * std::abs(item.size.y);
    if ((item.colour.a <= 0 && m_unseen == Unseen::No) || ppu <= 0 || item.size.x == 0 || style.fontSize <= 0) return;
    const TextureCache::Texture* t = Ask(
        TextKey(style), ppu, view.pixelsPerUnit,
        [style](float s) {
            PaintedText painted = PaintText(style, s);
            return TextureCache::Painted{painted.surface, painted.pixelsPerUnit, std::move(painted.places)};
        },
        // A typed text waits for the painting thread too: a first character can come a frame late.
        style.fontSize * ppu < Ladder::legiblePixels || style.shownBytes >= 0);
    if (!t) return;
    // Only the item's alpha tints a text: its colours are the style's and the colour tags'.
    SetMods(t->texture, Colour::White(), item.colour.a, SDL_BLENDMODE_BLEND);
    Vec2 size{t->width / t->scale * item.size.x, t->height / t->scale * item.size.y};
    const Part whole{{0, 0, t->width, t->height}, {}, size};
    if (style.shownBytes < 0) return Copy(*t, whole, item, view);
    for (const SDL_Rect& shown : Typed(*t, style.shownBytes)) Copy(*t, whole, item, view, &shown);
}

void ListRenderer::Copy(const TextureCache::Texture& t, const Part& part, const DrawItem& item, const Viewport& view,
                        const SDL_Rect* only) {
    Vec2 centre = view.ToScreen(item.position + math::Rotate(part.offset, item.rotation));
    float w = std::abs(part.size.x) * view.pixelsPerUnit, h = std::abs(part.size.y) * view.pixelsPerUnit;
    SDL_FRect target{centre.x - w / 2, centre.y - h / 2, w, h};
    // An upright texture within a pixel of its drawn size goes texel for pixel: sharp, and
    // the software renderer's fast path.
    if (item.rotation == 0 && std::abs(w - part.crop.w) < 1 && std::abs(h - part.crop.h) < 1) {
        target = {std::round(centre.x - part.crop.w / 2.f), std::round(centre.y - part.crop.h / 2.f),
                  static_cast<float>(part.crop.w), static_cast<float>(part.crop.h)};
    }
    // The texture holds only the inked part of what was painted: what the crop keeps of it goes
    // where it would have gone, turned about the same centre.
    SDL_Rect kept;
    if (!SDL_IntersectRect(&part.crop, &t.inked, &kept)) return;
    if (SDL_Rect inked = kept; only && !SDL_IntersectRect(&inked, only, &kept)) return;
    bool flipX = part.size.x < 0, flipY = part.size.y < 0;
    SDL_FRect to = target;
    SDL_FPoint pivot{};
    bool whole = SDL_RectEquals(&kept, &part.crop);
    if (!whole) {
        float scaleX = target.w / part.crop.w, scaleY = target.h / part.crop.h;
        int left = flipX ? part.crop.x + part.crop.w - kept.x - kept.w : kept.x - part.crop.x;
        int top = flipY ? part.crop.y + part.crop.h - kept.y - kept.h : kept.y - part.crop.y;
        to = {target.x + left * scaleX, target.y + top * scaleY, kept.w * scaleX, kept.h * scaleY};
        pivot = {target.x + target.w / 2 - to.x, target.y + target.h / 2 - to.y};
    }
    SDL_Rect source{kept.x - t.inked.x, kept.y - t.inked.y, kept.w, kept.h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
    m_copies.Copy({t.texture, t.serial, t.colour, t.opaque}, source, to, -item.rotation, whole ? nullptr : &pivot,
                  static_cast<SDL_RendererFlip>(flip));
}
