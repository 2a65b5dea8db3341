#include "脚本/本地化/LanguageCtrl.h"

#include "platform/Scene.h"

LanguageCtrl* LanguageCtrl::Instance() {
    static Ref<LanguageCtrl> s_instance;
    return FindInstance(s_instance);
}

void LanguageCtrl::Describe(Fields& f) {
    f("isEnglish", isEnglish);
}
