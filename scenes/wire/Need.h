// What the wiring functions ask of the scene the builders made: an entity or template that a
// behaviour needs must be there. A missing one is a fault of the builders, so it stops the
// build of the scene with its path instead of leaving a field empty.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Entity.h"
#include "platform/Ref.h"
#include "脚本/GameTypes.h"

class Scene;

Entity& Need(Scene& scene, std::string_view path);
/// The behaviour T on the entity at `path`, which an earlier wiring step attached.
template <class T>
T& NeedOn(Scene& scene, std::string_view path);
Entity& NeedTemplate(Scene& scene, std::string_view name);
/// The template of each kind, in order.
std::vector<Ref<Entity>> EmotionTemplates(Scene& scene, const std::vector<emotionType>& kinds);

[[noreturn]] void MissingBehaviour(std::string_view path);

template <class T>
T& NeedOn(Scene& scene, std::string_view path) {
    T* behaviour = Need(scene, path).template Get<T>();
    if (!behaviour) MissingBehaviour(path);
    return *behaviour;
}
