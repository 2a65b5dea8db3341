// The tags of the entities the pointer meets on the field: the builders give them, the pointer
// asks for them. The pointer's own tags are its modes (PanelMode).
#pragma once
#include <string_view>

namespace tags {
inline constexpr std::string_view card = "card";      ///< a card that the pointer may take
inline constexpr std::string_view ground = "ground";  ///< a tile of the grid that a card may aim at
}  // namespace tags
