#include "脚本/fear.h"

#include "脚本/Emotion.h"
#include "脚本/HurtNumber.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

void fear::ChangePos(Emotion& self) {
    if (self.lockTime > 0) {
        Shake(self);
        self.LockText();
        return;
    }
    if (self.MoveToFreeNeighbour()) return;
    self.health = 0;  // nowhere to flee: it dies in its next frame
    HurtNumber::Float(*PlayerCtrl::Instance()->nagHurtNumber, self.entity().position(), Localised("DISSIPATE", "消散"));
}
