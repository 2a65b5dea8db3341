/*
 * Walks a unit up its column, finding each next tile in GroundCtrl's list by equal x and y + 1.
 */
#include "脚本/Enemy.h"

#include "platform/Tween.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"

void Enemy::Describe(Fields& f) {
    f("ground", ground);
    f("health", health);
    f("speed", speed);
}

void Enemy::Move() { StartSequence(_Move(speed)); }

void Enemy::Hurt() {}

Sequence Enemy::_Move(int distance) {
    for (int step = 0; step < distance; ++step) {
        auto* tile = ground ? ground->Get<Ground>() : nullptr;
        // From y 3 with distance 3, the unit climbs to 4 and 5, and the third step passes at once.
        if (!tile || tile->groundPos.y >= 5) continue;  // the top row: nowhere to go, no wait
        for (auto& candidate : GroundCtrl::Instance()->groundList) {
            auto* next = candidate ? candidate->Get<Ground>() : nullptr;
            if (next && next->groundPos.x == tile->groundPos.x && next->groundPos.y == tile->groundPos.y + 1) {
                // The 0.75 s glide ends within the 1 s wait, before another can start.
                TweenPosition(entity(), candidate->position(), 0.75f);
                ground = candidate;
                break;
            }
        }
        co_await Wait(1);
    }
}
