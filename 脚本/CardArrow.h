// The targeting arrow: a chain of node sprites and a head along a cubic Bézier curve from
// above the aimed card to the input position, laid out every frame.
#pragma once
#include <vector>

#include "platform/Behaviour.h"

class CardArrow : public Behaviour {
    MW_BEHAVIOUR(CardArrow)
public:
    Ref<Entity> ArrowHeadTemplate;
    Ref<Entity> ArrowNodeTemplate;
    int arrowNodeNum = 10;
    float scaleFactor = 1;
    Ref<Entity> origin;
    std::vector<Ref<Entity>> arrowNodes;
    std::vector<Vec2> controlPoints;
    std::vector<Vec2> controlPointFactors{{-0.3f, 0.5f}, {0.1f, 1.0f}};
    Ref<Entity> follow;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

private:
    struct Pose {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    static Pose PoseOf(const Entity& e) { return {e.localPosition, e.localRotation, e.localScale}; }
    void LayOut();
    /// Laid out from the same place, to the same point, to the bit, and the nodes untouched
    /// since: laying them out again would write the very same numbers.
    bool StillLaidOut() const;
    Pose m_from{};
    Vec2 m_to{};
    float m_scaleFactor = 0;
    std::vector<Vec2> m_factors;
    std::vector<Pose> m_laid;  // each node as last laid out
};
