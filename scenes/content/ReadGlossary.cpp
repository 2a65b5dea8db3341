// glossary.json: the rule words the cards, emotions and options use, each with what it means
// and the forms a text names it by, in both languages.
#include <algorithm>
#include <cctype>
#include <set>

#include "scenes/content/Readers.h"

namespace content {
namespace {

// The finder lowers English texts before it looks, so an upper-case form would never match.
void ReadSide(const Node& node, GlossaryTerm::Side& side, bool english) {
    side.word = node.At("word").String();
    side.text = node.At("text").String();
    const Node forms = node.At("forms");
    for (const Node& item : forms.Items()) {
        std::string form = item.String();
        if (english && std::any_of(form.begin(), form.end(), [](unsigned char c) { return std::isupper(c); }))
            item.Fail("must be lower case");
        side.forms.push_back(std::move(form));
    }
    if (side.forms.empty()) forms.Fail("empty");
}

}  // namespace

void ReadGlossary(const Node& root, Content& out) {
    root.AllowOnly({"terms"});
    std::set<std::string> ids;
    for (const Node& node : root.At("terms").Items()) {
        node.AllowOnly({"id", "zh", "en"});
        GlossaryTerm term;
        term.id = node.At("id").String();
        if (!ids.insert(term.id).second) node.At("id").Fail("used twice");
        for (const char* language : {"zh", "en"}) node.At(language).AllowOnly({"word", "text", "forms"});
        ReadSide(node.At("zh"), term.zh, false);
        ReadSide(node.At("en"), term.en, true);
        out.glossary.push_back(std::move(term));
    }
    if (out.glossary.empty()) root.At("terms").Fail("empty");
}

}  // namespace content
