/*
 * Describes the language flag that the text code reads through Instance.
 */
#include "脚本/本地化/LanguageCtrl.h"

#include "platform/Scene.h"

void LanguageCtrl::Describe(Fields& f) { f("isEnglish", isEnglish); }
