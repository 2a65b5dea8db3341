// Scenes by index: builders registered by the app, loaded at the end of a frame; quitting.
#pragma once
#include <functional>
#include <memory>

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(int index, Builder builder);
    /// Replaces the current scene at the end of this frame.
    static void LoadScene(int index);
    static void Quit();
    static bool quitRequested();
    /// Engine side: performs a requested load; true when one happened.
    static bool ApplyPendingLoad();
    /// Builds scene `index` now and makes it current (engine start, tests).
    static Scene& LoadNow(int index);
    static Scene& LoadNow(const Builder& builder, int index = -1);
    static void Unload();
    /// Engine side: no scene, no pending load, not quitting (a new engine).
    static void Reset();
};
