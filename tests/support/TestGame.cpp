// The test harness (see TestGame.h).
#include "tests/support/TestGame.h"

#include "platform/SceneManager.h"
#include "platform/Settings.h"

TestGame::TestGame(std::uint64_t seed) {
    Log::Clear();
    Settings::Open("");
    auto backend = std::make_unique<HeadlessBackend>();
    // Taken before the move below leaves `backend` null; ownership passes to the engine, so this
    // raw pointer is only good while the engine keeps it.
    m_backend = backend.get();
    m_engine = std::make_unique<Engine>(std::move(backend), seed);
    m_pointer = std::make_unique<WorldPointer>(*m_engine);
}

// Members die in reverse order of declaration, so the WorldPointer goes before the engine it was
// built on.
TestGame::~TestGame() = default;

Scene& TestGame::Load(const std::function<void(Scene&)>& builder) { return SceneManager::LoadNow(builder); }
Scene& TestGame::LoadScene(int index) { return SceneManager::LoadNow(index); }
