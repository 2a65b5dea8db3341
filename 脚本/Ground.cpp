/*
 * Registers a tile's fields and tests adjacency, diagonals included: (2,2) neighbours (3,3) but
 * not (4,2).
 */
#include "脚本/Ground.h"

#include <cmath>

void Ground::Describe(Fields& f) {
    f("groundPos", groundPos);
    f("emotion", emotion);
    f("isCheck", isCheck);
}

bool Ground::IsNeighbour(const Ground& other) const {
    return std::abs(groundPos.x - other.groundPos.x) <= 1 && std::abs(groundPos.y - other.groundPos.y) <= 1;
}
