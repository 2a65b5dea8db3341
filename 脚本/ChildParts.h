// Which child is which in the entities the scene builders make and the behaviours reach into.
// The builders add the children in this order, naming each part as they add it (a part out of
// place stops the scene's build); behaviours name the part, never its index, so a change of
// layout is made here and the compiler shows every use.
#pragma once
#include "platform/Entity.h"

/// A card: title text, description text, cost badge (its label is the cost) and picture.
enum class CardPart { title, description, badge, picture };
/// An event template and the desk display: the picture (a group holding the sprite on the
/// event, the sprite itself on the desk), the typed text, then the event's two options.
enum class EventPart { picture, text, firstOption, lastOption, name, hint };
/// An event option: its label, the fill that runs when it is chosen, the lock icon.
enum class OptionPart { label, fill, lockIcon };
/// The field's clock: the hand, the turn count.
enum class ClockPart { hand, text };
/// The health display: the fill image, the health text.
enum class HeartPart { fill, text };
/// An emotion unit: the body sprite, the health plate (its label is the health).
enum class EmotionPart { body, plate };
/// The night and morning panel.
enum class SleepPart { morning, composition, overNightButton, startDayButton };
/// The morning screen: the slots' holder (four levels down), title, day counter, hint,
/// determination text.
enum class MorningPart { slots, title, dayCounter, hint, determination };
/// The composition area: the three offer slots, the night's title, the heading, then the labels
/// shown for each pick in turn.
enum class CompositionPart { offers, nightTitle, heading, baseLabel, effectsLabel, enchantmentLabel, doneLabel };
/// The tutorial panel, and each of its pages.
enum class TutorialPart { pages, next, previous, start };
enum class PagePart { title, body };
/// The deck view: the slots' holder (three levels down), the close button.
enum class DeckPanelPart { slots, close, title };
/// The settings panel: the volume slider, the close button, the main-menu button, the title,
/// the volume's label, the speed row, the question before leaving.
enum class SettingsPart { slider, close, mainMenu, title, volumeLabel, speed, question };
/// The question before leaving the week: the question's text, Leave, Stay.
enum class QuestionPart { text, leave, stay };
/// The speed row: its label, then the buttons of speeds 1, 2 and 3.
enum class SpeedRowPart { label, first };
/// A tile's highlight: the frame sprite that fades in.
enum class EdgePart { frame };

/// The child `part` of `e`, or null when it has none there.
template <class Part>
Entity* ChildOf(const Entity& e, Part part) {
    return e.GetChild(static_cast<int>(part));
}

/// The button of `speed` (1 to 3) in the settings panel's speed row.
inline Entity* SpeedButtonOf(const Entity& row, int speed) {
    return row.GetChild(static_cast<int>(SpeedRowPart::first) + speed - 1);
}

/// The one text child of a banner, a marker, a badge, the draw pile, the energy display, a
/// health plate, a tick box or a glossary box: what it shows.
inline Entity* LabelOf(const Entity& e) { return e.GetChild(0); }

/// The preview the card slot holds, or null.
inline Entity* PreviewIn(const Entity& slot) { return slot.GetChild(0); }

/// The entity `levels` first children down from `e` (a holder nested in layout nodes).
inline Entity* FirstDescendant(const Entity& e, int levels) {
    const Entity* at = &e;
    for (int i = 0; at && i < levels; ++i) at = at->GetChild(0);
    return const_cast<Entity*>(at);
}
