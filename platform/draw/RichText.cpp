// Tags are matched with a stack so that crossed or unclosed tags still give balanced markup:
// a closing tag shuts the tags opened after its own and opens them again.
#include "platform/draw/RichText.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace {
enum class Tag { Bold, Colour };

struct Open {
    Tag tag;
    std::string colour;  // "#rrggbb" for Tag::Colour
};

std::string OpeningMarkup(const Open& o) {
    return o.tag == Tag::Bold ? "<b>" : "<span foreground=\"" + o.colour + "\">";
}

std::string ClosingMarkup(Tag tag) { return tag == Tag::Bold ? "</b>" : "</span>"; }

bool IsHexColour(std::string_view s) {
    return s.size() == 7 && s[0] == '#' &&
           std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // Control characters other than tab and newline are not allowed in markup.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
}

class Converter {
public:
    std::string Run(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t used = text[i] == '<' ? TryTag(text.substr(i)) : 0;
            if (used == 0)
                AppendEscaped(m_out, text[i++]);
            else
                i += used;
        }
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) m_out += ClosingMarkup(it->tag);
        return std::move(m_out);
    }

private:
    // Length of the tag at the start of `s` once handled, or 0 when it is not one of ours.
    std::size_t TryTag(std::string_view s) {
        std::size_t end = s.find('>');
        if (end == std::string_view::npos) return 0;
        std::string_view body = s.substr(1, end - 1);
        if (body == "b") return Push({Tag::Bold, {}}), end + 1;
        if (body.starts_with("color=") && IsHexColour(body.substr(6))) {
            std::string colour(body.substr(6));
            std::transform(colour.begin(), colour.end(), colour.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            return Push({Tag::Colour, colour}), end + 1;
        }
        if (body == "/b") return Close(Tag::Bold) ? end + 1 : 0;
        if (body == "/color") return Close(Tag::Colour) ? end + 1 : 0;
        return 0;
    }

    void Push(Open o) {
        m_out += OpeningMarkup(o);
        m_open.push_back(std::move(o));
    }

    bool Close(Tag tag) {
        auto match = std::find_if(m_open.rbegin(), m_open.rend(), [&](const Open& o) { return o.tag == tag; });
        if (match == m_open.rend()) return false;
        std::size_t index = m_open.size() - 1 - static_cast<std::size_t>(match - m_open.rbegin());
        for (std::size_t k = m_open.size(); k-- > index + 1;) m_out += ClosingMarkup(m_open[k].tag);
        m_out += ClosingMarkup(tag);
        m_open.erase(m_open.begin() + static_cast<std::ptrdiff_t>(index));
        for (std::size_t k = index; k < m_open.size(); ++k) m_out += OpeningMarkup(m_open[k]);
        return true;
    }

    std::string m_out;
    std::vector<Open> m_open;
};
}  // namespace

std::string RichTextToMarkup(std::string_view rich) {
    // Pango refuses invalid UTF-8; broken bytes become replacement characters.
    std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(rich.data(), static_cast<gssize>(rich.size())),
                                                    g_free);
    return Converter().Run(valid.get());
}
