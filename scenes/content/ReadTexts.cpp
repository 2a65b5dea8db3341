// texts.json: the labels that the scene itself shows, by key.
#include "scenes/content/Readers.h"

namespace content {

void ReadTexts(const Node& root, Content& out) {
    for (auto& [key, node] : root.Members()) out.texts.emplace(key, node.Text());
}

}  // namespace content
