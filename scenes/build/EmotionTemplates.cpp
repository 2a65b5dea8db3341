// The fifteen emotion units (body with its "show" clip, health plate with its label, trigger
// area) and their information cards, which also preview the cards that place them.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace names {
std::string Emotion(emotionType kind) { return std::string("emotion.") + EnumNames(kind)[static_cast<int>(kind)]; }
std::string EmotionInfo(emotionType kind) {
    return std::string("emotionInfo.") + EnumNames(kind)[static_cast<int>(kind)];
}
}  // namespace names

namespace build {
namespace {

// Shown in the card slot at one and a half times a card's hand size.
constexpr float kPreviewScale = 150;

void Unit(Builder& b, const EmotionData& emotion) {
    Entity& root = b.Template(names::Emotion(emotion.kind));
    // The anxious emotion is the week's last challenge; it stands out by size.
    float size = emotion.kind == emotionType::anxious ? 1.4f : 1.15f;
    b.AddArea(root, {size, size});
    Entity& body =
        AsPart(EmotionPart::body, b.Picture("身体", &root, {}, emotion.picture, {size, size}, layers::emotionBody));
    body.Add<Animator>().clips["show"] = Pop(1);
    Entity& plate = AsPart(EmotionPart::plate,
                           b.Picture("血量", &root, {0.44f, -0.42f}, "heart", {0.46f, 0.46f}, layers::emotionPlate));
    b.AddText(b.Node("数字", &plate), std::to_string(emotion.health),
              {.size = 0.24f, .colour = Colour::White(), .bold = true, .outline = Colour::Black()},
              layers::emotionLabel);
}

void Info(Builder& b, const EmotionData& emotion) {
    Entity& root = b.Template(names::EmotionInfo(emotion.kind));
    root.localScale = Vec3::One() * kPreviewScale;
    root.Add<Animator>().clips["show"] = Pop(kPreviewScale);
    // A face is square; the window's height sets its size.
    CardFace(b, root,
             {.title = &emotion.name,
              .description = &emotion.info,
              .cost = std::to_string(emotion.health),
              .frame = emotion.isNagtive() ? "card.frame.arrow" : "card.frame",
              .picture = emotion.picture,
              .layer = layers::preview,
              .pictureSize = {cardlayout::pictureSize.y, cardlayout::pictureSize.y}});
}

}  // namespace

void EmotionTemplates(Builder& world, const Content& content) {
    for (const EmotionData& emotion : content.emotions) {
        Unit(world, emotion);
        Info(world, emotion);
    }
}

}  // namespace build
