// The desk events' controllers on the game scene. For now: the event controller and the card
// controller with the starting deck, which the turn flow needs from the first frame.
#include <string>

#include "platform/Scene.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "脚本/CardCtrl.h"
#include "脚本/事件/EventCtrl.h"

void WireEvents(Scene& scene, const Content& content) {
    scene.Find(names::eventCtrl)->Add<EventCtrl>();
    auto& cards = scene.Find(names::cardCtrl)->Add<CardCtrl>();
    for (const std::string& id : content.startCard) cards.startCard.push_back(scene.FindTemplate(id));
}
