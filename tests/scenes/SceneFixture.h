// A scene built from the real content by the registered builder, for the tree tests.
#pragma once
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

// Fetches entities for tests from a scene built out of the real content, turning anything missing
// into an exception rather than a null dereference. At follows child indices down from an entity,
// so {2, 0} gives the first child of its third child, and an empty path gives the entity itself.
inline Entity& At(Entity* e, std::initializer_list<int> path) {
    for (int i : path) {
        if (!e || i >= e->childCount()) throw std::out_of_range("no such child");
        e = e->GetChild(i);
    }
    if (!e) throw std::out_of_range("no such entity");
    return *e;
}

class BuiltScene : public testing::Test {
protected:
    // Must run before the lookups below. A failed ASSERT_TRUE returns from Build alone: the scene
    // is not loaded, yet the calling test carries on.
    void Build(int index, bool english = false) {
        ASSERT_TRUE(RegisterScenes({english, false}));
        game.LoadScene(index);
    }
    Entity& Path(const char* path) {
        Entity* e = game.Find(path);
        if (!e) throw std::out_of_range(std::string("missing ") + path);
        return *e;
    }
    Entity& Template(const std::string& name) {
        Entity* e = game.scene().FindTemplate(name);
        if (!e) throw std::out_of_range("missing template " + name);
        return *e;
    }
    const Content& content() { return LoadContent(); }
    TestGame game;
};
