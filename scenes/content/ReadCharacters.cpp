// characters.json: the companions, one per bonus number.
#include <set>

#include "scenes/content/Readers.h"

namespace content {

// Appends the companions in file order; their numbers need not be sorted or without gaps.
void ReadCharacters(const Node& root, Content& out) {
    root.AllowOnly({"characters"});
    std::set<int> numbers;
    for (const Node& node : root.At("characters").Items()) {
        node.AllowOnly({"characterNum", "name", "detail", "picture"});
        CharacterData c;
        c.characterNum = node.At("characterNum").Int();
        if (c.characterNum < 1 || c.characterNum > 9) node.At("characterNum").Fail("must be 1 to 9");
        // Together with the range above, this limits the list to nine companions.
        if (!numbers.insert(c.characterNum).second) node.At("characterNum").Fail("used twice");
        c.name = node.At("name").Text();
        c.detail = node.At("detail").Text();
        // The default picture follows the number: companion 4 gets "character.4".
        c.picture = node.String("picture", "character." + std::to_string(c.characterNum));
        out.characters.push_back(std::move(c));
    }
    // The choice panel offers three at once.
    if (out.characters.size() < 3) root.At("characters").Fail("needs at least three characters");
}

}  // namespace content
