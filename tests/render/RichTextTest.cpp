// Rich text must reach Pango as markup that always parses, shows stray characters as
// themselves and puts bold and colour on exactly the tagged characters.
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <string>
#include <vector>

#include "platform/draw/RichText.h"

namespace {
// Serves both as a case's expectation and as what Parse() finds.
struct Parsed {
    std::string plain, bold, red;  // the whole text, and the characters bold and red
};

// Marks are per byte, one for each byte of plain, as Pango's attribute ranges are byte offsets. A
// tagged Chinese character has all three of its bytes marked and comes out whole.
std::string Marked(const std::string& plain, const std::vector<bool>& marks) {
    std::string out;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (marks[i]) out += plain[i];
    return out;
}

// Lets Pango itself judge the markup and returns false if it does not parse. Otherwise it turns
// the attribute ranges back into the bold and the red characters.
bool Parse(const std::string& markup, Parsed& out) {
    PangoAttrList* attributes = nullptr;
    char* text = nullptr;
    if (!pango_parse_markup(markup.c_str(), -1, 0, &attributes, &text, nullptr, nullptr)) return false;
    out.plain = text;
    std::vector<bool> bold(out.plain.size()), red(out.plain.size());
    // The list and the attributes in it are copies that belong to the caller, so each attribute is
    // destroyed in the loop and the list freed after it.
    GSList* all = pango_attr_list_get_attributes(attributes);
    for (GSList* l = all; l; l = l->next) {
        auto* a = static_cast<PangoAttribute*>(l->data);
        std::vector<bool>* marks = nullptr;
        if (a->klass->type == PANGO_ATTR_WEIGHT && reinterpret_cast<PangoAttrInt*>(a)->value >= PANGO_WEIGHT_BOLD)
            marks = &bold;
        if (a->klass->type == PANGO_ATTR_FOREGROUND) {
            // Pango's channels have 16 bits, so #ff0000 arrives as 0xffff, 0, 0. Other colours
            // leave marks null and are not recorded.
            PangoColor c = reinterpret_cast<PangoAttrColor*>(a)->color;
            if (c.red == 0xffff && c.green == 0 && c.blue == 0) marks = &red;
        }
        // end_index is exclusive and can lie far past the text when an attribute runs to the end,
        // hence the second bound. In "a红bc" red covers bytes 1 to 4, which gives "红b".
        for (std::size_t i = a->start_index; marks && i < a->end_index && i < out.plain.size(); ++i) (*marks)[i] = true;
        pango_attribute_destroy(a);
    }
    g_slist_free(all);
    out.bold = Marked(out.plain, bold);
    out.red = Marked(out.plain, red);
    pango_attr_list_unref(attributes);
    g_free(text);
    return true;
}

struct Case {
    const char* name;
    // A std::string, since one case holds a nul that would cut a C string short.
    std::string rich;
    Parsed expected;
};

// Unknown or malformed tags must come out as literal text. Crossed tags are the hard case: Pango
// accepts only nested markup, yet "ab" must be bold and "bc" red, so the overlap on "b" has to
// survive. Each invalid byte becomes a replacement character of its own.
const std::vector<Case> cases = {
    {"plain", "hello 你好", {"hello 你好", "", ""}},
    {"colour and bold", "a<color=#FF0000>红b</color><b>c</b>", {"a红bc", "c", "红b"}},
    {"nested", "<b>x<color=#ff0000>y</color>z</b>", {"xyz", "xyz", "y"}},
    {"crossed tags", "<b>a<color=#ff0000>b</b>c</color>d", {"abcd", "ab", "bc"}},
    {"unclosed tags", "<b><color=#ff0000>open", {"open", "open", "open"}},
    {"stray closing tags", "</b>x</color>", {"</b>x</color>", "", ""}},
    {"stray brackets and ampersands", "a < b && c > d; &amp; &#60; <", {"a < b && c > d; &amp; &#60; <", "", ""}},
    {"markup of Pango's own",
     "<span foreground='red'>x</span><i>y</i>",
     {"<span foreground='red'>x</span><i>y</i>", "", ""}},
    {"bad colours",
     "<color=red>a</color><color=#12345>b</color><color=#GGGGGG>c</color>",
     {"<color=red>a</color><color=#12345>b</color><color=#GGGGGG>c</color>", "", ""}},
    {"quotes inside a colour", "<color=#ff0000\">x</color>", {"<color=#ff0000\">x</color>", "", ""}},
    {"tag never ended", "<color=#ff0000", {"<color=#ff0000", "", ""}},
    {"control characters dropped, lines kept", std::string("a\x01\tb\nc\x7f", 7), {"a\tb\nc\x7f", "", ""}},
    {"invalid UTF-8 replaced", "ok\xff\xfe!", {"ok\xEF\xBF\xBD\xEF\xBF\xBD!", "", ""}},
    {"embedded nul",
     std::string("a\0b", 3),
     {"a\xEF\xBF\xBD"
      "b",
      "", ""}},
};
}  // namespace

TEST(RichTextToMarkup, ParsesAndMarksExactlyTheTaggedText) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string markup = RichTextToMarkup(c.rich);
        Parsed got;
        // Ends the whole test at the first markup that does not parse, and prints that markup.
        ASSERT_TRUE(Parse(markup, got)) << markup;
        EXPECT_EQ(got.plain, c.expected.plain);
        EXPECT_EQ(got.bold, c.expected.bold);
        EXPECT_EQ(got.red, c.expected.red);
    }
}
