#include "脚本/HandManager.h"

#include "platform/Scene.h"

static Ref<HandManager> s_instance;

HandManager* HandManager::Instance() { return FindInstance(s_instance); }

void HandManager::Describe(Fields& f) {
    f("maxHandSize", maxHandSize);
    f("handCurve", handCurve);
    f("spawnPoint", spawnPoint);
    f("disCardPoint", disCardPoint);
    f("handCard", handCard);
    f("card", card);
    f("isChange", isChange);
}

void HandManager::Update() {}
void HandManager::DrawCard(int) {}
void HandManager::DisCard(Ref<Entity>) {}
void HandManager::DisCardAll() {}
void HandManager::UpdateCardPosition() {}
