// One reader per content file; each fills its part of the Content and throws ContentError
// naming the file and the field when an entry is malformed or does not fit the rules.
#pragma once
#include "scenes/content/Reader.h"

namespace content {
void ReadCards(const Node& root, Content& out);         // cards.json
void ReadEnchantments(const Node& root, Content& out);  // enchantments.json
void ReadEmotions(const Node& root, Content& out);      // emotions.json
void ReadEvents(const Node& root, Content& out);        // events.json
void ReadCharacters(const Node& root, Content& out);    // characters.json
void ReadTutorial(const Node& root, Content& out);      // tutorial.json
void ReadPlayer(const Node& root, Content& out);        // player.json
void ReadTexts(const Node& root, Content& out);         // texts.json
void ReadGlossary(const Node& root, Content& out);      // glossary.json
}  // namespace content
