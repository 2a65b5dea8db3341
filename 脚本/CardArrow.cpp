/*
 * Strings node entities, head last, along a cubic curve from this entity to the input position.
 * Start creates the nodes; Update compares poses, pointer, scale and factors with those the last
 * LayOut saved, and lays out again only on a difference. The entity moves to its followed card
 * after that, so the curve answers such a move on the next frame.
 */
#include "脚本/CardArrow.h"

#include <cstring>

#include "platform/Input.h"
#include "脚本/DumpValues.h"

namespace {
constexpr Vec3 kHidden{-1000, -1000, 0};
constexpr float kAboveCard = 1.8f;
constexpr float kShrinkPerNode = 0.03f;

// Compares bytes, not values, so 0 and -0 differ. T must have no padding, whose bytes are
// unspecified.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Needs four points. The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 Bezier(const std::vector<Vec2>& p, float t) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * t * u * u) + p[2] * (3 * t * t * u) + p[3] * (t * t * t);
}
}  // namespace

void CardArrow::Describe(Fields& f) {
    f("ArrowHeadTemplate", ArrowHeadTemplate);
    f("ArrowNodeTemplate", ArrowNodeTemplate);
    f("arrowNodeNum", arrowNodeNum);
    f("scaleFactor", scaleFactor);
    f("origin", origin);
    f("arrowNodes", arrowNodes);
    auto points = Coordinates(controlPoints);
    f("controlPoints", points);
    auto factors = Coordinates(controlPointFactors);
    f("controlPointFactors", factors);
    f("follow", follow);
}

void CardArrow::Start() {
    Entity& self = entity();
    origin = self.ref();
    for (int i = 0; i < arrowNodeNum; ++i) arrowNodes.push_back(Instantiate(*ArrowNodeTemplate, &self)->ref());
    // Last in the list, the head gets t = 1 and the full scale in LayOut.
    arrowNodes.push_back(Instantiate(*ArrowHeadTemplate, &self)->ref());
    for (const Ref<Entity>& node : arrowNodes) node->SetPosition(kHidden);
    controlPoints.assign(4, Vec2{});
}

void CardArrow::Update() {
    // LayOut divides by n - 1 and reads the second node, so it needs two.
    if (arrowNodes.size() < 2) return;
    // Laid out every frame that something moved: the trigonometry of fifteen nodes is a good
    // share of a quiet frame, and the arrow mostly stands still, hidden.
    if (!StillLaidOut()) LayOut();
    if (follow) entity().SetPosition(follow->position() + Vec3{0, kAboveCard, 0});
}

bool CardArrow::StillLaidOut() const {
    const Entity& self = entity();
    // Under a parent the world position can change while the local pose stays equal, so a parented
    // arrow is laid out every frame.
    if (self.parent() || m_laid.size() != arrowNodes.size() || !SameBits(PoseOf(self), m_from) ||
        !SameBits(Input::worldPosition().xy(), m_to) || !SameBits(scaleFactor, m_scaleFactor) ||
        m_factors.size() != controlPointFactors.size() ||
        std::memcmp(m_factors.data(), controlPointFactors.data(), m_factors.size() * sizeof(Vec2)) != 0)
        return false;
    for (std::size_t i = 0; i < arrowNodes.size(); ++i)
        if (!arrowNodes[i] || arrowNodes[i]->parent() != &self || !SameBits(PoseOf(*arrowNodes[i]), m_laid[i]))
            return false;
    return true;
}

void CardArrow::LayOut() {
    const int n = static_cast<int>(arrowNodes.size());
    m_from = PoseOf(entity());
    controlPoints[0] = entity().position().xy();
    controlPoints[3] = Input::worldPosition().xy();
    const Vec2 d = controlPoints[3] - controlPoints[0];
    for (int k = 0; k < 2; ++k) {
        const Vec2 factor = controlPointFactors[k];
        // With the default factors and d = (10, 4), the inner points lie (-3, 2) and (1, 4) from
        // the start.
        controlPoints[k + 1] = controlPoints[0] + Vec2{factor.x * d.x, factor.y * d.y};
    }
    for (int i = 0; i < n; ++i) {
        Entity& node = *arrowNodes[i];
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        node.SetPosition(Vec3(Bezier(controlPoints, t), 0));
        if (i >= 1) {
            const Vec2 step = node.position().xy() - arrowNodes[i - 1]->position().xy();
            node.SetRotation(math::SignedAngle({0, 1}, step));
        }
        // Counts back from the head: of 11 nodes the first gets 0.7 of scaleFactor, the head all
        // of it.
        const float s = scaleFactor * (1 - kShrinkPerNode * static_cast<float>(n - 1 - i));
        node.localScale = {s, s, 1};
    }
    // The first node has no step leading to it, so it borrows the second's rotation.
    arrowNodes[0]->SetRotation(arrowNodes[1]->rotation());
    m_to = controlPoints[3];
    m_scaleFactor = scaleFactor;
    m_factors = controlPointFactors;
    m_laid.clear();
    // Saved after the last rotation is set; any earlier, the first node would look touched on the
    // next frame.
    for (const Ref<Entity>& node : arrowNodes) m_laid.push_back(PoseOf(*node));
}
