#include "脚本/GroundCtrl.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"

Ref<GroundCtrl> GroundCtrl::s_instance;

GroundCtrl* GroundCtrl::Instance() { return FindInstance(s_instance); }

void GroundCtrl::Describe(Fields& f) { f("groundList", groundList); }

void GroundCtrl::Start() {
    for (Entity* child : entity().children()) groundList.push_back(child->ref());
}

bool GroundCtrl::IsCrowded() { return false; }

Ground* GroundCtrl::DrawFreeTile() const {
    bool anyFree = false;
    for (auto& tile : groundList)
        if (tile && tile->Get<Ground>()->IsFree()) anyFree = true;
    if (!anyFree) {
        Log::Info("地块已满！");
        return nullptr;
    }
    // Draw over the whole list until a free tile comes up: uniform over the free ones.
    for (;;) {
        auto& tile = groundList[Random::Range(0, static_cast<int>(groundList.size()))];
        if (tile && tile->Get<Ground>()->IsFree()) return tile->Get<Ground>();
    }
}

Emotion* GroundCtrl::Place(Entity& emo, Ground& tile, bool atFront) { return nullptr; }

Emotion* GroundCtrl::FlyIn(Entity& emo, Vec3 from) { return nullptr; }
