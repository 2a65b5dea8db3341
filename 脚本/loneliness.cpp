/*
 * Looks for a positive neighbour first, and shoots only when it finds none.
 */
#include "脚本/loneliness.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"

void loneliness::Act(Emotion& self) const {
    // Without a tile it counts as alone and may still shoot.
    Ground* own = self.Tile();
    bool company = own && GroundCtrl::Instance()->FirstNeighbour(*own, false, [](Ground& tile) {
        Emotion* other = StandingOn(tile);
        return other && !other->isNagtive;
    });
    // Leaves before the empty-list test, so with company it does not even shake.
    if (company) return;
    if (EmotionCtrl::Instance()->posEmoList.empty()) {
        Shake(self);
        return;
    }
    self.QScaleChange();
    ShootEveryPositive(self, 3);
}
