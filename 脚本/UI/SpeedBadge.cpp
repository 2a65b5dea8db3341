/*
 * Each frame rounds the speed, writes it into the label and sets the group's alpha to 0 at speed
 * 1.
 */
#include "脚本/UI/SpeedBadge.h"

#include <cmath>
#include <string>

#include "platform/Components.h"
#include "platform/Time.h"
#include "脚本/ChildParts.h"

void SpeedBadge::Update() {
    const int speed = static_cast<int>(std::lround(Time::speed()));
    entity().Get<Group>()->alpha = speed == 1 ? 0 : 1;
    LabelOf(entity())->Get<Text>()->text = std::to_string(speed) + "×";
}
