#include "脚本/事件/EventCtrl.h"

#include "platform/Scene.h"

EventCtrl* EventCtrl::Instance() {
    static Ref<EventCtrl> s_instance;
    return FindInstance(s_instance);
}

void EventCtrl::Describe(Fields&) {}

void EventCtrl::InsEvent(bool, bool) {}
