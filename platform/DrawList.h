// What a frame draws, in order: the scene fills it, a back end executes it. Tests can read it
// without pixels, and its hash makes determinism checkable.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Components.h"

struct TextStyle {
    std::string text;  ///< rich text as the Text component holds it
    float fontSize;
    Colour colour;
    Vec2 box;
    TextAlign align;
    bool bold;
    Colour outline;
    float minScale = 1;   ///< the smallest share of fontSize that fitting to the box may use
    int shownBytes = -1;  ///< typed out: how much of `text` shows so far (a whole character's bytes); -1: not typed
};

struct DrawItem {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    int sprite = -1;     ///< Picture: registry id
    int text = -1;       ///< Text: index in DrawList::texts
    Vec2 position;       ///< world centre
    float rotation = 0;  ///< degrees
    Vec2 size;           ///< world size (scale applied); for text, the scale factor in x and y
    Colour colour;       ///< tint with every alpha of the chain multiplied in
    float flash = 0;
    float fill = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
};

class DrawList {
public:
    std::vector<DrawItem> items;
    /// Not drawn: what is soon shown at these sizes (a scale tween's end, a part about to be
    /// revealed), for the window to paint ahead.
    std::vector<DrawItem> ahead;
    std::vector<TextStyle> texts;
    Vec2 cameraPosition;
    float halfHeight = 6;
    float aspect = 16.f / 9.f;
    Colour background;
    void Clear() {
        items.clear();
        ahead.clear();
        texts.clear();
    }
    std::uint64_t Hash() const;
};
