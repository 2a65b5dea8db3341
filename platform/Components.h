// The built-in components. Behaviours write their fields; the draw list, the trigger
// detection, the animator, the particles and the audio back end read them.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

/// Draw order is layer, then sorting order, then tree order.
enum class SortLayer { Background = 0, Field = 10, Ui = 20, Overlay = 30 };

/// A picture drawn at the entity, centred, at the sprite's size times the entity's scale.
class SpriteRenderer final : public Component {
    MW_COMPONENT(SpriteRenderer)
public:
    Sprite sprite;
    Colour colour;  ///< tint; colour.a is the sprite's alpha
    int sortingOrder = 0;
    SortLayer layer = SortLayer::Field;
    Vec2 size{};                 ///< world size; {0,0} uses the sprite's own size
    float flashAmount = 0;       ///< material float "_FlashAmount": 0 normal, 1 all white
    bool raycastTarget = false;  ///< counts as an on-screen click target
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A user-interface picture with a fill amount (health hearts, progress).
class Image final : public Component {
    MW_COMPONENT(Image)
public:
    Sprite sprite;
    Colour colour;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int sortingOrder = 0;
    SortLayer layer = SortLayer::Ui;
    Vec2 size{};
    bool raycastTarget = true;
};

enum class TextAlign { Left, Centre, Right };

/// Rich text: `<color=#RRGGBB>…</color>` and `<b>…</b>` tags, fitted to `box` when it has a
/// width: wrapped at words, made smaller down to `minScale` × `fontSize`, and only then cut.
class Text final : public Component {
    MW_COMPONENT(Text)
public:
    std::string text;
    /// Typed out: the whole text, laid out and painted once, of which `text` is what shows so far.
    std::string whole;
    float fontSize = 0.4f;  ///< line height in world units (times the entity's scale)
    Colour colour = Colour::Black();
    Vec2 box{};             ///< wrap width and box height in world units; 0 = unbounded
    float minScale = 0.7f;  ///< the smallest share of fontSize that fitting may use
    TextAlign align = TextAlign::Centre;
    bool bold = false;
    Colour outline{0, 0, 0, 0};  ///< a thin outline when its alpha is above 0
    int sortingOrder = 0;
    SortLayer layer = SortLayer::Field;
};

/// Marks an inactive entity that is soon shown (an option revealed after its panel's text): what
/// it will show is painted ahead while it waits.
class ShownSoon final : public Component {
    MW_COMPONENT(ShownSoon)
public:
    /// What texts of it will show that are not switched to yet (a language holder switches its
    /// text when its entity starts), by the entity that carries each.
    std::vector<std::pair<EntityId, std::string>> texts;
};

/// Alpha for a whole subtree, and whether the subtree takes pointer hits.
class Group final : public Component {
    MW_COMPONENT(Group)
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// One animated property of a clip; values are absolute and eased linearly between keys.
enum class AnimProperty { Alpha, Scale, PositionX, PositionY, Rotation };
struct AnimKey {
    float time;
    float value;
};
struct AnimTrack {
    AnimProperty property;
    std::vector<AnimKey> keys;
};
struct AnimClip {
    std::vector<AnimTrack> tracks;
};

/// Named triggers that play small clips on the entity (a banner's "show", a button's "endTurn").
class Animator final : public Component {
    MW_COMPONENT(Animator)
public:
    std::map<std::string, AnimClip> clips;
    void SetTrigger(const std::string& name);
    /// The last trigger set, and how many were set: what tests look at.
    std::string lastTrigger;
    int triggerCount = 0;
    /// Advances the running clip; called by the scene once a frame.
    void Advance(float seconds);

private:
    std::string m_playing;  // by name, so that a cloned animator plays its own clips
    float m_time = 0;
};

/// A burst of small pictures flying out from the entity, faded and shrunk over their life.
class Particles final : public Component {
    MW_COMPONENT(Particles)
public:
    Sprite sprite;
    int count = 12;
    float lifetime = 0.6f;
    float speedMin = 1, speedMax = 3;
    float sizeStart = 0.3f, sizeEnd = 0;
    Colour colourStart, colourEnd{1, 1, 1, 0};
    float gravity = 0;
    int sortingOrder = 0;
    SortLayer layer = SortLayer::Field;
    bool playOnStart = true;
    void Play();
    /// Advances the burst; called by the scene once a frame.
    void Advance(float seconds);

    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    const std::vector<Particle>& live() const { return m_live; }

private:
    std::vector<Particle> m_live;
    bool m_started = false;
    friend class Scene;
};

enum class TriggerShape { Box, Circle };

/// A 2D area that reports enter, stay (each fixed step) and leave to the behaviours of both
/// entities. A disabled area reports nothing further.
class TriggerArea final : public Component {
    MW_COMPONENT(TriggerArea)
public:
    TriggerShape shape = TriggerShape::Box;
    Vec2 size{1, 1};  ///< box size in the entity's local units
    float radius = 0.5f;
    Vec2 offset{};
};

/// Plays one clip of the audio server from its start; playing again restarts it.
class AudioSource final : public Component {
    MW_COMPONENT(AudioSource)
public:
    int clip = -1;  ///< clip id of the audio server
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    void Play();
    void Stop();
    bool isPlaying() const;
    /// How often Play was called: what tests look at.
    int playCount = 0;

    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    /// Engine side: plays once, at the first frame, when playOnAwake is set.
    void PlayOnAwakeOnce();
    /// Engine side: hands a changed volume to the playing voice.
    void SyncVolume();

private:
    int m_voice = -1;
    float m_sentVolume = -1;
    bool m_awakeDone = false;
};

/// A horizontal slider of `size` (world units) that the pointer drags.
class Slider final : public Component {
    MW_COMPONENT(Slider)
public:
    float value = 1, minValue = 0, maxValue = 1;
    Vec2 size{3, 0.4f};
    /// The pointer is dragging it (set by the scene's input step).
    bool dragging = false;
    /// Engine side: starts a drag on a press inside the box, follows the held pointer, ends on release.
    void TrackPointer();
};

/// A Bézier spline in the entity's local space; t in [0, 1] runs along its length.
/// Positions, tangents (unit derivative) and ups are given in that same local space.
class Spline final : public Component {
    MW_COMPONENT(Spline)
public:
    struct Knot {
        Vec3 position;
        Vec3 tangentIn, tangentOut;  ///< relative to the position
        Vec3 up{0, 0, -1};
    };
    std::vector<Knot> knots;
    Vec3 EvaluatePosition(float t) const;
    Vec3 EvaluateTangent(float t) const;
    Vec3 EvaluateUp(float t) const;
    Knot GetKnot(int index) const { return knots.at(index); }
    void SetKnot(int index, const Knot& knot) { knots.at(index) = knot; }
};

/// The view: an orthographic camera showing `halfHeight` world units above and below its
/// position, at 16:9 (letterboxed by the back end).
class Camera final : public Component {
    MW_COMPONENT(Camera)
public:
    float halfHeight = 6;
    float aspect = 16.f / 9.f;
    Colour background = Colour::Hex(0x20242c);
    /// World point under a screen point (pixels, origin top left) of a screen of `screen` pixels.
    Vec2 ScreenToWorld(Vec2 pixel, Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screen) const;
};
