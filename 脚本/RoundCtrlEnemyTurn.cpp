// The enemy phase between the player's turns, and the decision of what comes next.
#include "脚本/RoundCtrl.h"

Sequence RoundCtrl::EnemyTurn() {
    co_return;
}
