/*
 * Turns the scene's lookups, which may yield null, into references or exceptions. Need and
 * NeedTemplate pass their result through Found, which throws std::logic_error with the path or
 * name, so callers can use the reference without a check.
 */
#include "scenes/wire/Need.h"

#include <stdexcept>
#include <string>

#include "platform/Scene.h"
#include "scenes/SceneNames.h"

namespace {
Entity& Found(Entity* e, const char* what, std::string_view name) {
    if (!e) throw std::logic_error(std::string("wiring: the scene has no ") + what + " '" + std::string(name) + "'");
    return *e;
}
}  // namespace

void MissingBehaviour(std::string_view path) {
    throw std::logic_error("wiring: '" + std::string(path) + "' lacks the behaviour it needs here");
}

Entity& Need(Scene& scene, std::string_view path) { return Found(scene.Find(path), "entity", path); }

Entity& NeedTemplate(Scene& scene, std::string_view name) { return Found(scene.FindTemplate(name), "template", name); }

// Duplicates are kept, and an empty list gives an empty vector.
std::vector<Ref<Entity>> EmotionTemplates(Scene& scene, const std::vector<emotionType>& kinds) {
    std::vector<Ref<Entity>> templates;
    for (emotionType kind : kinds) templates.push_back(NeedTemplate(scene, names::Emotion(kind)).ref());
    return templates;
}
