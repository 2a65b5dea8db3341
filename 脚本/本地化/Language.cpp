/*
 * Swaps a label's text to English at start; until then, other code reads englishText straight from
 * here.
 */
#include "脚本/本地化/Language.h"

#include "platform/Components.h"
#include "脚本/本地化/LanguageCtrl.h"

void Language::Describe(Fields& f) {
    f("englishText", englishText);
    f("chineseText", chineseText);
}

void Language::Start() {
    Text* text = entity().Get<Text>();
    // Saved first, since the next line may overwrite it.
    chineseText = text->text;
    if (LanguageCtrl::Instance()->isEnglish) text->text = englishText;
}
