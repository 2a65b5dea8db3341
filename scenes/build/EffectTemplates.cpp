// The small things cloned during play: lock and death markers, heart bullets, floating
// numbers, particle bursts, the anxious emotion's shadow, the glow, the tile highlight and
// the arrow's parts.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "脚本/CardLayout.h"

namespace build {
namespace {

/// A marker's picture and its number, at `numberAt` on the picture.
void Marker(Builder& b, const char* name, const char* picture, Vec2 size, Vec2 numberAt = {},
            float numberSize = 0.26f) {
    Entity& e = b.Template(name);
    b.AddPicture(e, picture, size, layers::marker);
    b.AddText(b.Node("数字", &e, numberAt), "",
              {.size = numberSize, .colour = Colour::White(), .bold = true, .outline = Colour::Black()},
              layers::markerText);
}

void Number(Builder& b, const char* name, Colour colour) {
    Entity& e = b.Template(name);
    b.AddText(e, "", {.size = 0.42f, .colour = colour, .bold = true, .outline = Colour::White()}, layers::number);
}

struct Burst {
    const char* name;
    const char* picture;
    Colour colour;
    int count;
    float speedMax, size;
    SortLayer layer;
};

void Particle(Builder& b, const Burst& burst) {
    Entity& e = b.Template(burst.name);
    auto& p = e.Add<Particles>();
    p.sprite = Sprite::Named(burst.picture);
    p.count = burst.count;
    p.speedMax = burst.speedMax;
    p.sizeStart = burst.size;
    p.colourStart = burst.colour;
    p.colourEnd = {burst.colour.r, burst.colour.g, burst.colour.b, 0};
    p.layer = burst.layer;
}

}  // namespace

void Bursts(Builder& world) {
    // Bursts on cards and buttons show over the panels; those on the field stay under them.
    for (const Burst& burst : {
             Burst{names::emoParticle, "particle.spark", Colour::Hex(0xffd54a), 10, 3, 0.3f, SortLayer::Ui},
             Burst{names::UIParticle, "particle.heart", Colour::Hex(0xff8fb1), 8, 2.5f, 0.28f, SortLayer::Ui},
             Burst{names::hurtParticle, "particle.spark", Colour::Hex(0xff5a4a), 8, 3, 0.25f, SortLayer::Field},
             Burst{names::exciedBoomParticle, "particle.spark", Colour::Hex(0xff9a2e), 24, 5, 0.45f, SortLayer::Field},
         })
        Particle(world, burst);
}

void EffectTemplates(Builder& world) {
    // The number sits on the plate of the padlock, which the picture paints in its lower-left
    // corner, beside the emotion's face.
    Marker(world, names::emoLock, "marker.lock", {1.4f, 1.4f}, {-0.44f, -0.51f}, 0.2f);
    Marker(world, names::deathBone, "marker.death", {0.42f, 0.42f});
    world.AddPicture(world.Template(names::posHeartBullet), "bullet.pos", {0.35f, 0.35f}, layers::bullet);
    world.AddPicture(world.Template(names::nagHeartBullet), "bullet.nag", {0.35f, 0.35f}, layers::bullet);
    Number(world, names::addNumber, Colour::Hex(0x2e9e4f));
    Number(world, names::posHurtNumber, Colour::Hex(0xe0533d));
    Number(world, names::nagHurtNumber, Colour::Hex(0x7b4fd6));
    Bursts(world);
    Entity& shadow = world.Template(names::anixousShadow);
    world.AddPicture(shadow, "emotion.anxious", {1.4f, 1.4f}, layers::particle).colour = {0.35f, 0.2f, 0.5f, 0.6f};
    // Scaled for the composed card; a companion's choice card rescales it to fit itself.
    Entity& light = world.Template(names::cardLight);
    light.localScale = Vec3::One() * (cardlayout::size.y * 1.82f);
    // Transparent until its Rotating fades it in.
    world.AddPicture(light, "glow", {1.8f, 1.8f}, layers::glow).colour = {1, 1, 1, 0};
    Entity& edge = world.Template(names::edge);
    edge.localScale = Vec3::One() * 0.8f;
    world.AddPicture(AsPart(EdgePart::frame, world.Node("框", &edge)), "tile.edge", {1.45f, 1.35f}, layers::edge)
        .colour.a = 0;
    world.AddPicture(world.Template(names::arrowNode), "arrow.node", {0.3f, 0.3f}, layers::arrow);
    world.AddPicture(world.Template(names::arrowHead), "arrow.head", {0.55f, 0.55f}, layers::arrow);
}

}  // namespace build
