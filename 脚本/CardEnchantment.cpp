/*
 * Turns one enchantment into direct edits of a card's numbers and flags, applied in place.
 */
#include "脚本/CardEnchantment.h"

#include "脚本/CardBase.h"

void CardEnchantment::Describe(Fields& f) { f("enchantment", enchantment); }

// The edits add up, so a card must pass through here once per enchantment: a second cheerUp would
// add 3 again.
void CardEnchantment::Apply(CardBase& card) const {
    // A health below 1 stays as it is, so 0 remains 0 while 2 becomes 5.
    auto raise = [](int& health) {
        if (health >= 1) health += 3;
    };
    switch (enchantment) {
        case ::enchantment::easy: card.energy -= 1; break;
        case ::enchantment::inspiration:
            card.energy = 0;
            card.isConsume = true;
            break;
        case ::enchantment::recall: break;
        case ::enchantment::restrain: card.isDamage = true; break;
        case ::enchantment::insist: card.isInsist = true; break;
        case ::enchantment::cheerUp:
            raise(card.InsHealth);
            raise(card.InsHealth1);
            break;
        case ::enchantment::matching:
            // Numbers the card leaves at 0 stay 0 when doubled, so no test is needed.
            for (int* number : {&card.damage, &card.damage1, &card.debuff, &card.debuff1}) *number *= 2;
            break;
        case ::enchantment::belief:
            for (int* number : {&card.buff, &card.buff1}) *number *= 2;
            break;
        case ::enchantment::inference: card.isDraw = true; break;
    }
}
