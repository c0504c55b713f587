/*
 * Characters are painted cell by cell and handed over as separate body parts and an icon. `Half`
 * dresses the rig's bones, and each figure's function adds its details to that half, mirrors it,
 * and then adds the face and whatever belongs to one side only. `AddCharacter` registers one model
 * per bone, for which `CutPart` keeps just the cells that `OwnerOf` gives to that bone. The boxes
 * here and the rig share one grid, so a change to the bones moves the cuts and can leave clothes
 * out of place.
 */
#include "content/characters/HumanRig.h"
#include "kit/AssetList.h"

// A figure is drawn whole, its right half first and then mirrored, and afterwards cut into the rig's fifteen parts.
namespace Rubbleyard {
namespace {

using namespace Palette;
using namespace HumanRig;

// The mirror plane lies between cells -1 and 0, so x becomes -1 - x: 0 pairs with -1, and 4 with
// -5. A detail at x 0 ends up two cells wide.
constexpr float Middle = -0.5f;
constexpr int FaceDepth = 3;
// The front layer of the top, which reaches from -3 to 2. Details at this depth recolour the
// chest, and those at 3 stand out from it.
constexpr int ChestDepth = 2;

struct Outfit {
    Color skin;
    Color top;
    Color trousers;
    Color shoes;
    /// How many cells of each arm the top covers.
    int sleeves = 12;
};

/// The right half of a dressed, bald and faceless figure.
Model Half(const Outfit& outfit) {
    Model half(CellSize);
    for (const BoneShape& bone : Bones) {
        // Bones that lie wholly on the left are skipped, and those across the middle are cut off
        // at 0. A bone's `max` is one past its last cell, while `Box` includes both corners.
        if (bone.max.x > 0) half.Box({std::max(bone.min.x, 0), bone.min.y, bone.min.z}, bone.max - 1, outfit.skin);
    }
    half.Box({0, 3, -3}, {4, 20, 2}, Paint(outfit.trousers)).Box({0, 21, -3}, {4, 29, 2}, outfit.top);
    // Sleeves are counted down from the shoulder at 29: the usual 12 cells reach 18, and 5 cells
    // reach only 25.
    half.Box({5, 30 - outfit.sleeves, -2}, {7, 29, 1}, outfit.top);
    half.Box({1, 0, -2}, {4, 2, 3}, outfit.shoes).Box({1, 0, -2}, {4, 0, 3}, outfit.shoes.Shaded(0.65f));
    // Taking away the upper front edge of the shoe rounds the toe.
    return half.Carve({1, 2, 3}, {4, 2, 3}).Box({5, 33, -1}, {5, 34, 0}, outfit.skin.Shaded(0.93f));
}

// Works on the right half, so it has to come before the mirroring. Hats drawn later replace the
// hair they cover.
void AddHair(Model& half, const Color& hair) {
    half.Box({0, 38, -4}, {4, 39, 3}, hair).Box({0, 32, -4}, {4, 37, -2}, hair).Box({4, 35, -1}, {4, 37, 2}, hair);
}

void AddBelt(Model& half, const Color& strap, const Color& buckle) {
    half.Box({0, 20, -3}, {4, 20, 2}, strap).Dot({0, 20, ChestDepth}, buckle);
}

/// The rows end at the chin. 'h' is hair.
Model& AddFace(Model& figure, const Color& hair, const std::vector<std::string_view>& rows) {
    // Rows are ten characters wide and cover both halves, x -5 to 4, which is why the face goes on
    // after the mirroring. Eight rows fill heights 37 down to 30. A dot has no entry in the colour
    // key.
    return figure.Art(ArtPlane::Upright, {-5, 30, FaceDepth}, 1, rows,
                      {{'h', hair}, {'w', White}, {'k', Black}, {'m', DarkRed}, {'p', Coral}, {'r', Red}});
}

Model Builder() {
    Model man = Half({.skin = TanSkin, .top = White, .trousers = Blue, .shoes = Wood, .sleeves = 5});
    AddHair(man, DarkWood);
    AddBelt(man, DarkWood, Gold);
    // The vest starts at x 1, which leaves a strip of shirt showing in front; the second box
    // closes it at the back.
    man.Box({1, 21, -3}, {4, 29, 2}, Orange).Box({0, 21, -3}, {0, 28, -3}, Orange);
    man.Box({1, 23, -3}, {4, 23, 2}, Lamplight).Box({2, 24, -3}, {2, 29, 2}, Lamplight).Dot({0, 23, -3}, Lamplight);
    man.Box({5, 14, -2}, {7, 17, 1}, Cream).Box({2, 17, 3}, {4, 19, 3}, Wood);
    man.Box({0, 38, -5}, {5, 39, 4}, Yellow).Box({0, 40, -4}, {4, 40, 3}, Yellow).Box({0, 38, 5}, {4, 38, 5}, Yellow);
    man.Box({0, 41, -3}, {0, 41, 2}, Amber).Mirror(Along::X, Middle);
    return AddFace(man, DarkWood,
                   {".hhh..hhh.", "..........", "..wk..kw..", "..wk..kw..", "..........", "..hhhhhh..", ".hh.mm.hh.",
                    ".........."});
}

Model Chef() {
    Model man = Half({.skin = LightSkin, .top = White, .trousers = DarkGrey, .shoes = Black});
    AddHair(man, Black);
    man.Box({0, 3, -3}, {4, 18, 2}, Paint(Checks(2, DarkGrey, Grey))).Box({0, 19, -3}, {4, 20, 2}, White);
    man.Box({0, 29, -3}, {2, 29, 2}, Red).Box({0, 27, 3}, {0, 28, 3}, Red).Box({5, 18, -2}, {7, 18, 1}, LightGrey);
    // The mirroring turns these three buttons into two columns.
    for (const int y : {22, 24, 26}) man.Dot({2, y, ChestDepth}, Black);
    // The puffed top is drawn at full width already. Its ends, -6 and 5, are each other's mirror
    // image, so the mirroring does not change it.
    man.Box({0, 39, -4}, {4, 41, 3}, LightGrey).RoundedBox({-6, 42, -5}, {5, 45, 4}, 1, White);
    man.Box({0, 33, 4}, {0, 33, 4}, Pink).Mirror(Along::X, Middle);
    return AddFace(man, Black,
                   {"..hh..hh..", "..........", "..wk..kw..", "..wk..kw..", ".h......h.", ".hhhhhhhh.", "....mm....",
                    ".........."});
}

Model Officer() {
    Model man = Half({.skin = DarkSkin, .top = SkyBlue, .trousers = Navy, .shoes = Black, .sleeves = 6});
    AddHair(man, Black);
    AddBelt(man, Black, Chrome);
    man.Box({0, 23, ChestDepth}, {0, 29, ChestDepth}, Navy).Box({5, 29, -1}, {7, 29, 0}, Navy);
    man.Box({2, 25, ChestDepth}, {3, 25, ChestDepth}, Blue).Box({4, 4, 0}, {4, 16, 0}, SkyBlue);
    man.Box({0, 38, -4}, {4, 38, 3}, Checks(1, White, Navy)).Box({0, 39, -5}, {5, 40, 4}, Navy);
    man.Box({0, 38, 4}, {3, 38, 5}, Black).Box({0, 39, 4}, {0, 40, 4}, Gold).Mirror(Along::X, Middle);
    // Added after the mirroring so that the badge is on one side only.
    man.Box({-4, 26, ChestDepth}, {-3, 27, ChestDepth}, Gold);
    return AddFace(man, Black,
                   {"..........", "..hh..hh..", "..wk..kw..", "..wk..kw..", "..........", "..kwwwwk..", "...kkkk...",
                    ".........."});
}

Model Skater() {
    Model girl = Half({.skin = LightSkin, .top = Teal, .trousers = Purple, .shoes = White});
    AddHair(girl, Terracotta);
    // The order matters: skin up to height 11 shortens the trousers, and the stripes up to 6 then
    // cover part of that skin with socks.
    girl.Box({1, 3, -2}, {4, 11, 1}, LightSkin).Box({1, 3, -2}, {4, 6, 1}, Stripes(Along::Y, 1, White, Pink));
    girl.Box({1, 8, 2}, {4, 10, 2}, Black).Box({1, 1, -2}, {4, 2, 1}, Red).Box({5, 18, -2}, {7, 18, 1}, Mint);
    girl.Box({0, 21, -3}, {4, 21, 2}, Mint).Box({0, 27, -4}, {3, 29, -4}, Mint);
    girl.Box({0, 24, ChestDepth}, {0, 27, ChestDepth}, Yellow).Box({1, 25, ChestDepth}, {1, 26, ChestDepth}, Yellow);
    girl.Box({0, 31, -5}, {4, 39, -5}, Terracotta).Box({0, 40, -4}, {3, 40, 2}, Terracotta);
    // The bunches stand clear of the head at x 6 and 7, each joined to it by a yellow tie.
    girl.Box({5, 37, -3}, {5, 38, -2}, Yellow).Box({6, 33, -4}, {7, 38, -2}, Terracotta).Mirror(Along::X, Middle);
    return AddFace(girl, Terracotta,
                   {"hhhhhh..hh", "hk......kh", "h.wk..kw.h", "..kk..kk..", ".p......p.", "...m..m...", "....mm....",
                    ".........."});
}

Model Astronaut() {
    Model woman = Half({.skin = TanSkin, .top = White, .trousers = White, .shoes = Steel});
    AddBelt(woman, Steel, Orange);
    woman.Box({5, 14, -2}, {7, 17, 1}, Steel).Box({5, 25, -2}, {7, 26, 1}, Orange).Box({1, 8, -2}, {4, 9, 1}, Orange);
    woman.Box({0, 23, 3}, {2, 26, 3}, Steel)
        .Box({0, 22, -6}, {3, 29, -4}, LightGrey)
        .Box({1, 23, -7}, {2, 28, -7}, Orange);
    woman.Box({0, 30, -5}, {5, 40, 4}, Behind(White)).Box({0, 30, -4}, {4, 30, 3}, Steel);
    // Carving the inside of the orange plate leaves a rim one cell wide. The opening is at depth
    // 4, just ahead of the face at `FaceDepth`.
    woman.Box({0, 30, 4}, {4, 38, 4}, Orange).Carve({0, 31, 4}, {3, 37, 4});
    woman.Box({5, 33, -1}, {6, 36, 1}, Steel).Carve({5, 40, -5}, {5, 40, 4}).Mirror(Along::X, Middle);
    // The lamps differ in colour and the aerial stands on one side, so both wait until after the
    // mirroring.
    woman.Dot({-2, 25, 3}, Red).Dot({0, 25, 3}, Cyan).Dot({1, 24, 3}, Yellow);
    woman.Box({6, 37, 0}, {6, 41, 0}, Steel).Dot({6, 42, 0}, Red);
    return AddFace(woman, Black,
                   {".hhhhhhhh.", ".h......h.", "..wk..kw..", "..wk..kw..", "..........", "...mwwm...", "....mm....",
                    ".........."});
}

Model Zombie() {
    constexpr Color Pallor = Color::Hex(0x93c47d);
    Model man = Half({.skin = Pallor, .top = Sand, .trousers = Soil, .shoes = DarkGrey, .sleeves = 8});
    AddHair(man, DarkGreen);
    man.Box({0, 24, ChestDepth}, {0, 29, ChestDepth}, DarkRed).Box({1, 27, ChestDepth}, {1, 29, ChestDepth}, White);
    // From here on the figure is lopsided on purpose: the open skull is on one side, and the torn
    // sleeve, torn trouser leg and bare foot are on the other.
    man.Mirror(Along::X, Middle).Box({0, 38, -2}, {4, 40, 2}, Checks(1, Pink, Coral)).Carve({4, 40, -2}, {4, 40, 2});
    // The sleeves cover 22 to 29, so bare skin up to 26 leaves only the top three rows of this
    // one.
    man.Box({-8, 22, -2}, {-6, 26, 1}, Pallor).Box({-5, 3, -2}, {-2, 7, 1}, Pallor).Box({2, 10, 1}, {3, 12, 1}, Pallor);
    man.Box({-5, 0, -2}, {-2, 2, 3}, Paint(Pallor)).Box({2, 21, 1}, {4, 24, 2}, Stripes(Along::Y, 1, Flesh, White));
    return AddFace(man, DarkGreen,
                   {".www......", ".wkw..hh..", ".www..wr..", "..........", "....h.....", "..kwkkwk..", "..kkkk....",
                    ".........."});
}

/// The bone whose bare limb is nearest to a cell.
Bone OwnerOf(const Int3& cell) {
    // The squared distance from a cell to the bone's box, which is 0 for a cell inside it. For a
    // box whose last cell is 4, a cell at 7 is clamped to 4 and lies 3 away.
    const auto gap = [&cell](const BoneShape& bone) {
        return LengthSquared(Vec3(cell - glm::clamp(cell, bone.min, bone.max - 1)));
    };
    // Hair that hangs beside the head comes near the shoulders, but must turn with the head.
    if (cell.y >= Bones[Head].min.y) return Head;
    // Each cell gets exactly one owner, so parts neither overlap nor lose cells. On a tie the bone
    // listed first wins. The cast relies on `Bones` being in the order of the `Bone` numbers.
    return static_cast<Bone>(std::ranges::min_element(Bones, {}, gap) - Bones.begin());
}

/// One part, turning about its bone's pivot, with flesh under its surface.
Model CutPart(const Model& figure, Bone bone) {
    Model part(CellSize);
    const auto belongs = [&](const Int3& cell) { return figure.Cells().IsFilled(cell) && OwnerOf(cell) == bone; };
    figure.Cells().ForEachFilled([&](const Int3& cell, const Color32& color) {
        if (!belongs(cell)) return;
        // A cell is buried when all six neighbours are in the same part. Cells along a cut have a
        // neighbour that belongs to another bone, so they count as surface and keep their colour.
        bool buried = true;
        for (const Int3& step : {Int3(1, 0, 0), Int3(0, 1, 0), Int3(0, 0, 1)}) {
            buried = buried && belongs(cell + step) && belongs(cell - step);
        }
        part.Dot(cell, buried ? Flesh : color.ToColor());
    });
    // Pivots are measured from cell edges, whereas cells are centred on whole numbers, hence the
    // half cell.
    return part.Pivot(Bones[bone].pivot - 0.5f);
}

void AddCharacter(AssetList& assets, const std::string& name, Model (*draw)()) {
    for (int bone = 0; bone < BoneCount; ++bone) {
        // The whole figure is drawn anew for every part, so a drawing function must give the same
        // figure each time.
        assets.AddModel(name + std::string(Bones[bone].name), [=] { return CutPart(draw(), static_cast<Bone>(bone)); },
                        {.fragments = FragmentSize{2.3f, 3.5f}});
    }
    // For the icon, everything below the trunk is cut away, hands included if they hang lower. The
    // box is wider than any figure.
    const auto bust = [draw] { return draw().Carve({-9, 0, -9}, {9, Bones[Body].min.y - 1, 9}); };
    assets.AddIcon(name, bust, {.yaw = 22, .pitch = 10});
}

}  // namespace

void AddCharacters(AssetList& assets) {
    AddCharacter(assets, "Builder", Builder);
    AddCharacter(assets, "Chef", Chef);
    AddCharacter(assets, "Officer", Officer);
    AddCharacter(assets, "Skater", Skater);
    AddCharacter(assets, "Astronaut", Astronaut);
    AddCharacter(assets, "Zombie", Zombie);
}

}  // namespace Rubbleyard
