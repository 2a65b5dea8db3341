// The morning half of CardCtrl: the twelve cards offered before a new day.
#include "脚本/CardCtrl.h"

std::vector<Ref<Entity>> CardCtrl::Random12Cards() {
    std::vector<Ref<Entity>> offer = GetRandomDistinctItems(arrowCard, 6);
    for (const Ref<Entity>& card : GetRandomDistinctItems(noArrowCard, 6)) offer.push_back(card);
    return offer;
}
