/*
 * Turns the latest hover report into a column of explanation boxes. Hover only stores the text,
 * line height and rectangles to avoid, stamped with the frame; Update does the rest, finding the
 * words, sizing and placing the boxes, and switching off those left over. Since the report is kept
 * rather than queued, the last caller in a frame wins.
 */
#include "脚本/UI/GlossaryCtrl.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "脚本/ChildParts.h"
#include "脚本/UI/GlossaryFinder.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
constexpr float kGap = 0.12f;

bool English() {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language && language->isEnglish;
}

// The camera's view as a world rectangle; without a main camera a fixed one, 21.4 by 12 around the
// origin, stands in.
Rect ScreenRect() {
    const Entity* camera = Scene::Current().mainCamera();
    if (!camera) return {{-10.7f, -6}, {10.7f, 6}};
    const Camera& view = *camera->Get<Camera>();
    const Vec2 half{view.halfHeight * view.aspect, view.halfHeight}, at = camera->position().xy();
    return {at - half, at + half};
}
}  // namespace

std::string GlossaryCtrl::BoxText(const GlossaryTerm::Side& side) {
    return "<color=#B0501A><b>" + side.word + "</b></color>\n" + side.text;
}

void GlossaryCtrl::Describe(Fields& f) {
    f("boxes", boxes);
    f("shown", shown);
}

void GlossaryCtrl::Hover(std::string text, float lineHeight, std::vector<Rect> avoid) {
    GlossaryCtrl* glossary = Instance();
    if (!glossary) return;
    glossary->m_frame = Time::frameCount();
    glossary->m_text = std::move(text);
    glossary->m_lineHeight = lineHeight;
    glossary->m_avoid = std::move(avoid);
}

// Where an entity has several of these components the last one found decides: image over sprite
// over text. Mirrored scales are made positive, so min stays below max.
Rect GlossaryCtrl::Bounds(const Entity& e) {
    Vec2 size{};
    if (const auto* text = e.Get<Text>()) size = text->box;
    if (const auto* sprite = e.Get<SpriteRenderer>()) size = sprite->size;
    if (const auto* image = e.Get<Image>()) size = image->size;
    const Vec3 scale = e.lossyScale();
    const Vec2 half{std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
    const Vec2 centre = e.position().xy();
    return {centre - half, centre + half};
}

float GlossaryCtrl::LineHeight(const Entity& text) {
    const Text* t = text.Get<Text>();
    return t ? t->fontSize * std::abs(text.lossyScale().y) : 0;
}

const std::vector<const GlossaryTerm*>& GlossaryCtrl::TermsOf(const std::string& text, bool english) {
    // A thing rests under the pointer for many frames: its words are found once. (A copy of
    // this behaviour holds terms of its own, which the kept pointers do not point into.)
    if (text != m_foundIn || english != m_foundEnglish || terms.data() != m_foundAmong) {
        m_found = FindTerms(terms, text, english);
        m_foundIn = text;
        m_foundEnglish = english;
        m_foundAmong = terms.data();
    }
    return m_found;
}

// A report counts in its own frame and the next one. `m_frame` starts at -2 so that even in frame
// 0 nothing counts as hovered before the first report.
void GlossaryCtrl::Update() {
    // The hovered thing tells it in its own step, which may come before or after this one.
    const bool hovered = m_frame >= Time::frameCount() - 1 && !Time::paused();
    const auto showing = [](const Ref<Entity>& box) { return box && box->activeSelf(); };
    // When a box is still up this return is skipped: `words` then stays empty and the loop below
    // switches every box off.
    if (!hovered && std::none_of(boxes.begin(), boxes.end(), showing)) {
        shown.clear();
        return;  // nothing to show and nothing to hide
    }
    const bool english = English();
    std::vector<const GlossaryTerm*> words;
    if (hovered) words = TermsOf(m_text, english);
    const float scale = std::max(m_lineHeight, baseLine) / baseLine;
    const Vec2 size = boxSize * scale;
    const Rect screen = ScreenRect();
    // No more than the screen holds in one column.
    const auto fit = static_cast<std::size_t>((screen.max.y - screen.min.y + kGap) / (size.y + kGap));
    // The gap added to the height makes up for n boxes having n - 1 gaps: a screen 12 high at
    // scale 1 gives 12.12 / 2.92, so 4 boxes. Words past the limit are dropped from the end, the
    // ones named last.
    words.resize(std::min({words.size(), boxes.size(), fit}));
    const std::vector<Rect> places = PlaceBoxes(screen, m_avoid, size, static_cast<int>(words.size()), kGap);
    shown.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Entity* box = boxes[i].Get();
        if (!box) continue;
        const bool used = i < words.size();
        box->SetActive(used);
        if (!used) continue;
        shown.push_back(words[i]->id);
        const Rect& at = places[i];
        box->SetPosition({(at.min.x + at.max.x) / 2, (at.min.y + at.max.y) / 2, 0});
        box->localScale = Vec3::One() * scale;
        if (Entity* label = LabelOf(*box)) label->Get<Text>()->text = BoxText(words[i]->In(english));
    }
}
