// Parsing the content files in a fixed order (later files rely on earlier ones: the events'
// result texts on the player's typing speed) and the lookups by id.
#include "scenes/Content.h"

#include <algorithm>

#include "scenes/content/Readers.h"

namespace {

struct FileReader {
    const char* name;
    void (*read)(const content::Node&, Content&);
};

// All readers write into the same Content, so moving a row changes what the readers after it find
// there.
constexpr FileReader kReaders[] = {
    {"player.json", content::ReadPlayer},
    {"texts.json", content::ReadTexts},
    {"emotions.json", content::ReadEmotions},
    {"cards.json", content::ReadCards},
    {"enchantments.json", content::ReadEnchantments},
    {"characters.json", content::ReadCharacters},
    {"tutorial.json", content::ReadTutorial},
    {"events.json", content::ReadEvents},
    {"glossary.json", content::ReadGlossary},
};

// Searches from the front, so the first of several equal ids wins. The result refers into `list`
// and lasts only as long as that element stays in place; `file` and `id` serve just the error
// message.
template <class List, class Key>
const auto& FindIn(const List& list, Key key, const char* file, std::string_view id) {
    auto it = std::find_if(list.begin(), list.end(), key);
    if (it == list.end()) throw ContentError(std::string(file) + ": no entry \"" + std::string(id) + "\"");
    return *it;
}

}  // namespace

// Goes by the table and not by `files`: a file that no row names is ignored. The first failure
// throws, so a half-filled Content never reaches the caller.
Content ParseContent(const std::vector<EmbeddedFile>& files) {
    Content out;
    for (const FileReader& reader : kReaders) {
        auto file =
            std::find_if(files.begin(), files.end(), [&](const EmbeddedFile& f) { return f.name == reader.name; });
        if (file == files.end()) throw ContentError(std::string(reader.name) + ": missing file");
        // The last argument turns the parser's exceptions off. Bad JSON comes back as a discarded
        // value instead, which becomes a ContentError below, the type that RegisterScenes catches.
        nlohmann::json json = nlohmann::json::parse(file->bytes, file->bytes + file->size, nullptr, false);
        if (json.is_discarded()) throw ContentError(std::string(reader.name) + ": not valid JSON");
        reader.read(content::Node(json, reader.name), out);
    }
    return out;
}

const Content& LoadContent() {
    // Built on the first call. If parsing throws, the static stays unbuilt and the next call
    // parses again.
    static const Content content = ParseContent(EmbeddedFiles());
    return content;
}

const CardData& Content::Card(std::string_view id) const {
    return FindIn(
        cards, [&](const CardData& c) { return c.id == id; }, "cards.json", id);
}

const EventData& Content::Event(std::string_view id) const {
    return FindIn(
        events, [&](const EventData& e) { return e.id == id; }, "events.json", id);
}

const LocalText& Content::Text(std::string_view key) const {
    // The map compares with std::less<>, so a string_view can be looked up without building a
    // std::string.
    auto it = texts.find(key);
    if (it == texts.end()) throw ContentError("texts.json: " + std::string(key) + ": missing");
    return it->second;
}
