// The small playing table of the card tests and the hand benchmark: camera, pointer, hand
// along a three-knot curve, a draw pile, the arrow, the card slot, a card template and the
// controllers the cards read. The turn controllers sit on an inactive entity: found through
// Instance, never run.
#pragma once
#include "platform/Scene.h"
#include "脚本/GameTypes.h"

/// What a dealt card costs and how it is aimed.
struct CardTraits {
    int energy = 1;
    bool isArrow = false;
    ArrowType arrowType = ArrowType::none;
};

class Entity;
class MouseCtrl;

/// Builds the table into `s`; `arrowNodes` body nodes for the arrow.
void BuildCardTable(Scene& s, bool touch, int arrowNodes = 10);
/// The table's card template ("card") and its hand along the curve, with the draw pile and
/// the discard point, on any scene.
void BuildHand(Scene& s);
/// Makes the entity of `mouse` the pointer: tag, sprite, circle area, arrow and tile frame.
void MakePointer(Scene& s, MouseCtrl& mouse, bool touch, int arrowNodes = 10);
/// A clone of the table's card template put straight into the hand.
Entity& DealCard(const CardTraits& traits = {});
