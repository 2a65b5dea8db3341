// tutorial.json: the pages of the tutorial panel, in order.
#include "scenes/content/Readers.h"

namespace content {

void ReadTutorial(const Node& root, Content& out) {
    root.AllowOnly({"pages"});
    for (const Node& node : root.At("pages").Items()) {
        node.AllowOnly({"title", "body", "picture"});
        out.tutorial.push_back(
            {node.At("title").Text(), node.At("body").Text(), node.Has("picture") ? node.At("picture").String() : ""});
    }
    // Paging needs a first and a last page that differ.
    if (out.tutorial.size() < 2) root.At("pages").Fail("needs at least two pages");
}

}  // namespace content
