// "Canvas/教程": the tutorial panel, inactive until opened, laid out as TutorialPart says: the
// pages (the first one shown, its title and text waiting to be revealed), next, previous
// (dimmed), start.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace build {
namespace {

// The group's last flag is true only for a button built at full alpha: next gets true, while
// previous at 0.3 and start at 0 get false. The area is enabled in every case, so a caller that
// wants it off must disable it afterwards.
Entity& PageButton(Builder& b, Entity& panel, const char* name, Vec2 at, Vec2 size, const char* picture,
                   const LocalText& label, float alpha) {
    Entity& e = b.Picture(name, &panel, at, picture, size, layers::panelButton);
    b.AddGroup(e, alpha, alpha == 1);
    b.AddArea(e, size);
    b.Label("文字", &e, {}, label, {.size = 0.3f, .bold = true}, layers::panelButtonText);
    return e;
}

// The pages are stacked at one position and told apart only by their groups' alpha, so turning a
// page means changing two alphas, not moving anything.
void Page(Builder& b, Entity& pages, const TutorialPage& page, bool first) {
    Entity& e = b.Node("页", &pages, {0, 0.4f});
    b.AddGroup(e, first ? 1 : 0, false);
    // The first page's title and text fade in when the panel opens; the others show whole.
    Entity& title =
        AsPart(PagePart::title,
               b.Label("标题", &e, {0, 3.3f}, page.title,
                       {.size = 0.55f, .colour = Colour::White(), .bold = true, .outline = Colour::Hex(0x2b4a8a)},
                       layers::panelText));
    b.AddGroup(title, first ? 0 : 1, false);
    // With a picture the text is 8.2 wide around x 1.6, so it starts at -2.5; without one it is 11
    // wide and centred.
    Entity& body = AsPart(PagePart::body,
                          b.Label("正文", &e, {page.picture.empty() ? 0 : 1.6f, -0.1f}, page.body,
                                  {.size = 0.42f, .box = {page.picture.empty() ? 11 : 8.2f, 5}}, layers::panelText));
    b.AddGroup(body, first ? 0 : 1, false);
    // A child of the body, so it fades in with the text. Its x is relative to the body: 1.6 - 5.7
    // puts it at -4.1 on the page, and its right edge at -2.8 stays clear of the text.
    if (!page.picture.empty()) b.Picture("图片", &body, {-5.7f, 0}, page.picture, {2.6f, 2.6f}, layers::panelText);
}

}  // namespace

void Tutorial(Builder& ui, Entity& canvas, const Content& content) {
    Entity& panel = ui.Node("教程", &canvas);
    ui.AddImage(panel, "panel.tutorial", {14, 8.6f}, layers::panel);
    // Alpha 0 comes on top of the inactive state set at the end, so opening the panel takes both
    // activating it and raising the alpha.
    ui.AddGroup(panel, 0, true);
    Entity& pages = AsPart(TutorialPart::pages, ui.Node("页面", &panel));
    for (std::size_t i = 0; i < content.tutorial.size(); ++i) Page(ui, pages, content.tutorial[i], i == 0);
    AsPart(TutorialPart::next,
           PageButton(ui, panel, "下一页", {4.8f, -3.5f}, {2, 0.65f}, "button.small", content.Text("tutorialNext"), 1));
    AsPart(TutorialPart::previous, PageButton(ui, panel, "上一页", {-4.8f, -3.5f}, {2, 0.65f}, "button.small",
                                              content.Text("tutorialPrevious"), 0.3f));
    Entity& start = AsPart(TutorialPart::start, PageButton(ui, panel, "开始", {0, -3.5f}, {3, 0.8f}, "button",
                                                           content.Text("tutorialStart"), 0));
    // Start shares the bottom row with next and previous but is invisible at first, so its area is
    // off until it is revealed.
    start.Get<TriggerArea>()->enabled = false;
    panel.SetActive(false);
}

}  // namespace build
