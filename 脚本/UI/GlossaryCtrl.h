// The small boxes that explain the rule words of what the pointer rests on: a card (in the
// hand, an offer or the deck view), an emotion's hover card, an event option. Whatever is
// hovered tells it so every frame; the boxes go in the first frame nobody does, so no phase
// change, drag, closing panel or lifted finger can leave one behind. They take no clicks.
// Relies on LanguageCtrl and the camera.
#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "脚本/UI/GlossaryPlace.h"
#include "脚本/UI/GlossaryTerm.h"

class GlossaryCtrl : public Behaviour {
    MW_BEHAVIOUR(GlossaryCtrl)
public:
    std::vector<GlossaryTerm> terms;
    std::vector<Ref<Entity>> boxes;  ///< each a picture whose one child is the text
    std::vector<std::string> shown;  ///< the ids of the terms the boxes show now

    MW_INSTANCE(GlossaryCtrl)
    /// A box's size when its text is `baseLine` tall; it grows with the hovered thing's text.
    static constexpr Vec2 boxSize{6.6f, 2.8f};
    static constexpr float baseLine = 0.42f;

    void Describe(Fields& f) override;
    void Update() override;

    /// For this frame: boxes for the rule words of `text`, their lines at least `lineHeight`
    /// tall, beside `avoid` (the hovered thing first) and covering none of it.
    static void Hover(std::string text, float lineHeight, std::vector<Rect> avoid);
    /// An entity's picture (or a text's box) as a rectangle in the world, its rotation left out.
    static Rect Bounds(const Entity& e);
    /// The drawn line height of a text entity: its font size times its scale in the world.
    static float LineHeight(const Entity& text);
    /// What a box shows for a word: its name as a heading, then what it means.
    static std::string BoxText(const GlossaryTerm::Side& side);

private:
    /// The terms `text` names, kept from the last call.
    const std::vector<const GlossaryTerm*>& TermsOf(const std::string& text, bool english);

    long long m_frame = -2;
    std::string m_text;
    float m_lineHeight = 0;
    std::vector<Rect> m_avoid;
    std::string m_foundIn;
    bool m_foundEnglish = false;
    const GlossaryTerm* m_foundAmong = nullptr;
    std::vector<const GlossaryTerm*> m_found;
};
