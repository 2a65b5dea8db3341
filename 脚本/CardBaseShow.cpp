// The shown-card side of CardBase: a card displayed on a choice screen or in the deck view.
#include "脚本/CardBase.h"

void CardBase::ShownCardStep() {}

void CardBase::ChangeCard() {}
