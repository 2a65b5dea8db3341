// Which rule words a text names: the card's description, an emotion's information, an
// option's label and hint. Shared by the glossary boxes and the content checks.
#pragma once
#include <string_view>
#include <vector>

#include "脚本/UI/GlossaryTerm.h"

/// The terms `text` names, each once, in the order the text first names them. English forms
/// match whole words whatever their case; Chinese forms match anywhere. Rich-text tags are
/// not read.
std::vector<const GlossaryTerm*> FindTerms(const std::vector<GlossaryTerm>& terms, std::string_view text, bool english);
