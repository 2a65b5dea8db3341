// The life of a floating number or text: squash, stretch, linger, shrink away, gone.
// Also the one way the game makes such a text: clone, rise to a random point above, set text.
#pragma once
#include <string>

#include "platform/Behaviour.h"

class HurtNumber : public Behaviour {
    MW_BEHAVIOUR(HurtNumber)
public:
    Vec3 origin;  ///< where it rose from: a later number from the same place stacks above it

    void Describe(Fields& f) override;
    void Start() override;
    Sequence Life();

    /// Clones `numberTemplate` at `at`, tweens it over 0.5 s to `at` + (u, v), u in [−0.6, 0.6],
    /// v in [0.5, 0.7], raised by a row for each number still floating from the same place,
    /// and sets its text. Returns the clone.
    static Entity* Float(Entity& numberTemplate, Vec3 at, const std::string& text);
};
