#include "脚本/CardArrow.h"

#include "脚本/DumpValues.h"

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

void CardArrow::Start() {}
void CardArrow::Update() {}
