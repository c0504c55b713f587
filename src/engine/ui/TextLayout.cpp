/*
 * Turns a label's UTF-8 text into glyph positions around the centre of its rectangle. The text is
 * decoded once, then broken into lines and measured at falling font sizes until it fits, and the
 * lines of the last attempt are placed. Measuring is done in ems, with the room divided by the
 * font size, so only the finished pen positions are multiplied back into canvas units. Lines are
 * views into the decoded string, which has to outlive them.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Rubbleyard {
namespace {

constexpr float SmallestFontSize = 8;
constexpr float ShrinkStep = 0.95f;

using Line = std::u32string_view;

std::u32string DecodeUtf8(std::string_view text) {
    constexpr int PayloadBits = 6;
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The count of leading ones tells the byte's role: 0 for ASCII, 1 for a continuation, 2 or
        // more for the first byte of a sequence. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        const int marker = std::countl_one(byte);
        const char32_t payload = byte & (0x7fu >> marker);
        if (marker == 1 && !characters.empty()) {
            characters.back() = characters.back() << PayloadBits | payload;
        } else {
            characters.push_back(payload);
        }
    }
    return characters;
}

/// How far the pen moves on from the character at `index`.
float Step(const Font& font, Line line, std::size_t index) {
    return font.Advance(line[index]) + (index + 1 < line.size() ? font.Kerning(line[index], line[index + 1]) : 0);
}

float Width(const Font& font, Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += Step(font, line, i);
    return width;
}

/// The words at the start of `text` that make one line; at least one, however wide.
Line FirstLine(const Font& font, Line text, float maxWidth) {
    const Line paragraph = text.substr(0, text.find(U'\n'));
    if (std::isinf(maxWidth)) return paragraph;

    Line line = paragraph.substr(0, paragraph.find(U' '));
    while (line.size() < paragraph.size()) {
        // Searching from one past the line's end skips the space it stopped at; when no further
        // space is found, the candidate is the whole paragraph.
        const Line longer = paragraph.substr(0, paragraph.find(U' ', line.size() + 1));
        if (Width(font, longer) > maxWidth) break;
        line = longer;
    }
    return line;
}

std::vector<Line> BreakLines(const Font& font, Line text, float maxWidth) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(FirstLine(font, text, maxWidth));
        // The extra one drops the space or line feed that ended the line; without it the loop
        // would never get past a line feed.
        text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

float Height(const std::vector<Line>& lines) {
    return 1 + Font::LineHeight * (static_cast<float>(lines.size()) - 1);
}

bool Fits(const Font& font, const std::vector<Line>& lines, const Vec2& room) {
    return Height(lines) <= room.y &&
           std::ranges::all_of(lines, [&](Line line) { return Width(font, line) <= room.x; });
}

}  // namespace

TextLayout LayOutText(const UiText& label, const Vec2& size) {
    TextLayout layout{label.fontStyle == FontStyle::Bold ? FontFace::Bold : FontFace::Regular, label.fontSize};
    const Font& font = Font::Get(layout.face);
    const std::u32string text = DecodeUtf8(label.text);

    std::vector<Line> lines;
    Vec2 room;
    // A smaller font makes more room in ems: 240 units hold 10 ems at size 24 and about 10.5 at
    // 22.8. The size is tested after each step, so the last one can lie slightly below the
    // smallest.
    for (;; layout.fontSize *= ShrinkStep) {
        room = size / layout.fontSize;
        lines = BreakLines(font, text, label.wrap ? room.x : std::numeric_limits<float>::infinity());
        if (!label.shrinkToFit || layout.fontSize <= SmallestFontSize || Fits(font, lines, room)) break;
    }

    const Vec2 anchor = AnchorPoint(label.alignment);
    // The top edge of the text block: half the room for a top anchor, half the block's height for
    // a centred one.
    const float top = (anchor.y - 0.5f) * (room.y - Height(lines)) + Height(lines) / 2;
    // Puts the baseline where capitals are centred within the first line's em.
    Vec2 pen(0, top - (1 + Font::CapHeight) / 2);
    for (const Line line : lines) {
        pen.x = anchor.x * (room.x - Width(font, line)) - room.x / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != U' ') layout.glyphs.push_back({line[i], pen * layout.fontSize});
            pen.x += Step(font, line, i);
        }
        pen.y -= Font::LineHeight;
    }
    return layout;
}

}  // namespace Rubbleyard
