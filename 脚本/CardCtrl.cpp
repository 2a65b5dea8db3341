#include "脚本/CardCtrl.h"

#include "platform/Scene.h"

CardCtrl* CardCtrl::Instance() {
    static Ref<CardCtrl> s_instance;
    return FindInstance(s_instance);
}

void CardCtrl::Describe(Fields& f) {
    f("startCard", startCard);
}
