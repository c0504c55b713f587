/*
 * Draws flat pictures made of characters into a model: `Art` from rows the caller gives, `Text`
 * from a table of letters five cells high. Both step one cell per character, start from the top
 * row and leave cells without a drawn symbol as they were. `Text` reads a letter's width from the
 * length of its glyph string, so letters may differ in width but must have exactly five rows of
 * equal length.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "kit/Model.h"

namespace Rubbleyard {
namespace {

constexpr int LetterHeight = 5;

/// A letter's rows from the top, separated by blanks.
std::string_view GlyphOf(char letter) {
    // Built once, at the first call. The views point at string literals, so a returned glyph stays
    // valid.
    static const std::map<char, std::string_view> Glyphs{
        {'A', "### #.# ### #.# #.#"},
        {'B', "##. #.# ##. #.# ##."},
        {'C', "### #.. #.. #.. ###"},
        {'D', "##. #.# #.# #.# ##."},
        {'E', "### #.. ##. #.. ###"},
        {'F', "### #.. ##. #.. #.."},
        {'G', "#### #... #.## #..# ####"},
        {'H', "#.# #.# ### #.# #.#"},
        {'I', "# # # # #"},
        {'J', "..# ..# ..# #.# ###"},
        {'K', "#.# #.# ##. #.# #.#"},
        {'L', "#.. #.. #.. #.. ###"},
        {'M', "#...# ##.## #.#.# #...# #...#"},
        {'N', "#..# ##.# #.## #..# #..#"},
        {'O', "### #.# #.# #.# ###"},
        {'P', "### #.# ### #.. #.."},
        {'Q', "### #.# #.# ### ..#"},
        {'R', "### #.# ##. #.# #.#"},
        {'S', "### #.. ### ..# ###"},
        {'T', "### .#. .#. .#. .#."},
        {'U', "#.# #.# #.# #.# ###"},
        {'V', "#.# #.# #.# #.# .#."},
        {'W', "#...# #...# #.#.# ##.## #...#"},
        {'X', "#.# #.# .#. #.# #.#"},
        {'Y', "#.# #.# ### .#. .#."},
        {'Z', "### ..# .#. #.. ###"},
        {'0', "### #.# #.# #.# ###"},
        {'1', ".#. ##. .#. .#. ###"},
        {'2', "### ..# ### #.. ###"},
        {'3', "### ..# .## ..# ###"},
        {'4', "#.# #.# ### ..# ..#"},
        {'5', "### #.. ### ..# ##."},
        {'6', "### #.. ### #.# ###"},
        {'7', "### ..# ..# .#. .#."},
        {'8', "### #.# ### #.# ###"},
        {'9', "### #.# ### ..# ###"},
        {'!', "# # # . #"},
        {'?', "### ..# .## ... .#."},
        {'-', ".. .. ## .. .."},
        {'+', "... .#. ### .#. ..."},
        {'.', ". . . . #"},
        {' ', ". . . . ."},
    };
    const auto found = Glyphs.find(letter);
    // Lower-case letters have no entry, so they end up here too.
    if (found == Glyphs.end()) throw std::invalid_argument(fmt::format("There is no lettering for '{}'", letter));
    return found->second;
}

/// A glyph's width, with the gap that follows it.
int AdvanceOf(std::string_view glyph) {
    // Five rows and four blanks make 5 * width + 4 characters, so one more divides evenly: 'A' has
    // 19, and 20 / 5 = 4 is three cells and the gap.
    return static_cast<int>(glyph.size() + 1) / LetterHeight;
}

struct ArtAxes {
    Int3 column;
    Int3 row;
    Int3 depth;
};

ArtAxes AxesOf(ArtPlane plane) {
    if (plane == ArtPlane::Profile) return {Axis::Forward, Axis::Up, Axis::Right};
    if (plane == ArtPlane::Upright) return {Axis::Right, Axis::Up, Axis::Forward};
    // A plane that is neither of the above lies flat, its first row farthest forward.
    return {Axis::Right, Axis::Forward, Axis::Up};
}

}  // namespace

// `origin` is the cell of the bottom row's first character, and the thickness grows from there
// along the depth axis.
Model& Model::Art(ArtPlane plane, const Int3& origin, int thickness, const std::vector<std::string_view>& rows,
                  const Legend& legend) {
    const ArtAxes axes = AxesOf(plane);
    int height = static_cast<int>(rows.size());
    for (const std::string_view row : rows) {
        // Counts down before use: of three rows the first lies 2 steps up and the last 0.
        Int3 cell = origin + axes.row * --height;
        for (const char symbol : row) {
            const auto entry = legend.find(symbol);
            if (entry != legend.end()) Box(cell, cell + axes.depth * (thickness - 1), entry->second);
            // Symbols missing from the legend still take up a cell.
            cell += axes.column;
        }
    }
    return *this;
}

Model& Model::Text(std::string_view text, const Int3& bottomCenter, Side side, const Brush& brush) {
    const Int3 up = Axis::Up;
    const Int3 right = Cross(Outward(side), Axis::Up);
    // Starts at -1 because the last letter's gap does not count: "HI" is 4 + 2 - 1 = 5 wide.
    // Measuring first also means that an unknown letter throws before a cell is drawn.
    int width = -1;
    for (const char letter : text) width += AdvanceOf(GlyphOf(letter));

    Int3 topLeft = bottomCenter - right * (width / 2) + up * (LetterHeight - 1);
    for (const char letter : text) {
        const std::string_view glyph = GlyphOf(letter);
        const int advance = AdvanceOf(glyph);
        for (int i = 0; const char symbol : glyph) {
            // The blank between rows stands in the gap's column, so an index splits evenly: in
            // 'A', 9 is column 1 of row 2.
            if (symbol == '#') Dot(topLeft + right * (i % advance) - up * (i / advance), brush);
            ++i;
        }
        topLeft += right * advance;
    }
    return *this;
}

}  // namespace Rubbleyard
