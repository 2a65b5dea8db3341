// A particle burst. Draws come from the look stream, so bursts never change a seed's game.
#include "platform/Components.h"
#include "platform/Entity.h"
#include "platform/Random.h"

void Particles::Play() {
    m_started = true;
    const Vec2 origin = entity().position().xy();
    auto& look = Random::Look();
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = math::Rotate({1, 0}, look.Range(0.f, 360.f));
        m_live.push_back({origin, direction * look.Range(speedMin, speedMax), 0});
    }
}

void Particles::Advance(float seconds) {
    for (auto& p : m_live) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(m_live, [&](const Particle& p) { return p.age >= lifetime; });
}
