#include "脚本/MouseCtrl.h"

#include "platform/Scene.h"

#include "脚本/DumpValues.h"

static Ref<MouseCtrl> s_instance;

MouseCtrl* MouseCtrl::Instance() { return FindInstance(s_instance); }

void MouseCtrl::Describe(Fields& f) {
    f("isOnUI", isOnUI);
    f("isMobile", isMobile);
    f("isFollow", isFollow);
    f("onCard", onCard);
    f("cardArrow", cardArrow);
    f("edge", edge);
    f("_edgeList", _edgeList);
    f("onCardList", onCardList);
    f("sortList", sortList);
    f("isCheck", isCheck);
    f("ground", ground);
    auto aim = TweenIds({t1});
    f("t1", aim);
}

void MouseCtrl::Start() {}
void MouseCtrl::Update() {}
void MouseCtrl::OnTriggerStay(Entity&) {}
void MouseCtrl::OnTriggerEnter(Entity&) {}
void MouseCtrl::OnTriggerExit(Entity&) {}
void MouseCtrl::InsEdge(Entity&) {}
