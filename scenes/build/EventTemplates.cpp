// One template per desk event, named by its Chinese name, laid out as EventPart says: the
// picture (image, group), the text, the two options (trigger area off until revealed), the
// event's name and the hint line.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace build {
namespace {

constexpr Vec2 kOptionSize{4.3f, 0.85f};

void Option(Builder& b, Entity& event, EventPart part, Vec2 at, const EventOption& option) {
    Entity& e = AsPart(part, b.Node("选项", &event, at));
    b.AddPicture(e, "button.wide", kOptionSize, layers::eventButton);
    b.AddArea(e, kOptionSize).enabled = false;
    AsPart(OptionPart::label,
           b.Label("文字", &e, {}, option.label, {.size = 0.28f, .box = {3.7f, 0.8f}}, layers::eventLabel));
    Image& fill =
        b.AddImage(AsPart(OptionPart::fill, b.Node("选中", &e)), "button.wide", kOptionSize, layers::eventFill);
    fill.fillAmount = 0;
    fill.colour = {1, 0.82f, 0.4f, 0.6f};
    fill.raycastTarget = false;
    AsPart(OptionPart::lockIcon, b.Picture("锁", &e, {1.85f, 0.2f}, "lock.icon", {0.5f, 0.5f}, layers::eventLabel));
}

}  // namespace

void EventTemplates(Builder& world, const Content& content) {
    for (const EventData& data : content.events) {
        Entity& e = world.Template(names::Event(data));
        world.AddGroup(e, 1, true);
        world.AddPicture(e, "panel.tutorial", {10.4f, 6.6f}, layers::eventPanel);
        // Just under the header band, which it would otherwise touch.
        Entity& picture = AsPart(EventPart::picture, world.Node("图片", &e, {-2.5f, 0.75f}));
        world.AddImage(picture, "event." + data.motif + ".0", {4.2f, 3.15f}, layers::eventPicture);
        world.AddGroup(picture, 1, false);
        AsPart(EventPart::text,
               world.Label("文字", &e, {2.35f, 0.9f}, data.text,
                           {.size = 0.3f, .box = {4.6f, 3.3f}, .align = TextAlign::Left}, layers::eventText));
        Option(world, e, EventPart::firstOption, {-2.45f, -1.35f}, data.options[0]);
        Option(world, e, EventPart::lastOption, {2.45f, -1.35f}, data.options[1]);
        AsPart(EventPart::name,
               world.Label("名字", &e, {0, 2.85f}, {data.eventName, data.englishName},
                           {.size = 0.4f, .colour = Colour::White(), .bold = true, .outline = Colour::Hex(0x2b4a8a)},
                           layers::eventLabel));
        // What the option under the pointer will do, or what it waits for: up to three lines
        // between the options and the panel's frame, as large as the room there allows.
        world.AddText(AsPart(EventPart::hint, world.Node("提示", &e, {0, -2.41f})), "",
                      {.size = 0.34f, .colour = Colour::Hex(0x6b4a2b), .box = {9.6f, 1.05f}}, layers::eventLabel);
    }
}

}  // namespace build
