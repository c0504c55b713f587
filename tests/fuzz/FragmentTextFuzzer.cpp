#include <algorithm>
#include <cstdlib>

#include "engine/vox/VoxFile.h"
#include "game/voxel/Fragment.h"

using namespace Rubbleyard;
using namespace Rubbleyard::Kelmora;

/// Any text gives either a `VoxError` or fragments that lie in the grid and survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Int3 grid(61, 47, 53);
    Fragments fragments;
    try {
        fragments = ParseFragmentText({reinterpret_cast<const char*>(data), size}, grid);
    } catch (const VoxError&) {
        return 0;
    }
    for (const Fragment& fragment : fragments) {
        for (const int index : fragment.cells) {
            if (index < 0 || index >= grid.x * grid.y * grid.z) std::abort();
        }
    }
    const Fragments again = ParseFragmentText(FormatFragmentText(fragments), grid);
    if (!std::equal(fragments.begin(), fragments.end(), again.begin(), again.end(),
                    [](const Fragment& a, const Fragment& b) { return a.cells == b.cells; })) {
        std::abort();
    }
    return 0;
}
