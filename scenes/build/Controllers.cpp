// The entities that carry the scene's controllers, the camera and the language.
#include "scenes/SceneNames.h"
#include "scenes/build/Parts.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace build {

void Controllers(Builder& world, const GameOptions& options) {
    world.Node(names::camera, nullptr).Add<Camera>();
    world.Node(names::languageCtrl, nullptr).Add<LanguageCtrl>().isEnglish = options.english;
    for (const char* name : {names::roundCtrl, names::playerCtrl, names::emotionCtrl, names::cardCtrl,
                             names::attackSense, names::handManager})
        world.Node(name, nullptr);
}

}  // namespace build
