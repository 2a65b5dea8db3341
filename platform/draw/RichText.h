// Our rich text (`<color=#RRGGBB>…</color>`, `<b>…</b>`) as Pango markup. Everything that is
// not one of those tags shows as itself: the result always parses, whatever the input.
#pragma once
#include <string>
#include <string_view>

std::string RichTextToMarkup(std::string_view rich);
