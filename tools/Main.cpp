/*
 * Collects asset recipes from the areas listed in Areas.inc, then either makes them all into a
 * package folder or draws chosen models on one picture. Both ways write through WriteIfChanged,
 * and any standard exception ends in main as a logged message and a failure exit code.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/async/Job.h"
#include "engine/base/Log.h"
#include "kit/AssetList.h"

namespace Rubbleyard {

// Areas.inc is included twice, here to declare its functions and in AddAllAreas to call them in
// the same order, so a new area needs a single entry there.
#define AREA(add) void add(AssetList& assets);
#include "Areas.inc"
#undef AREA

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Usage =
    "usage: asset_maker PACKAGE_FOLDER\n"
    "       asset_maker --preview PICTURE.png MODEL...   (a single model is shown from four sides)";

void AddAllAreas(AssetList& assets) {
#define AREA(add) add(assets);
#include "Areas.inc"
#undef AREA
}

/// Leaves a file that already has this content untouched.
void WriteIfChanged(const fs::path& path, const Bytes& content) {
    const std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
    std::ifstream old(path, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text) return;

    // A bare file name has an empty parent path, which is no folder to create; the absolute path
    // supplies the current one.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test, so that an error in writing buffered data shows here and is
    // not lost when the stream closes.
    if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

std::vector<PackageFile> Make(const AssetList::Recipe& recipe) {
    try {
        return recipe.make();
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", recipe.name, failure.what()));
    }
}

void WritePackage(const AssetList& assets, const fs::path& folder) {
    const auto& recipes = assets.Recipes();
    std::vector<std::vector<PackageFile>> made(recipes.size());
    // Each job fills its own slot of a vector that already has its full size, so no lock is needed
    // and the files come out in recipe order, whichever job ends first.
    ParallelFor(recipes.size(), 1, [&](std::size_t i) { made[i] = Make(recipes[i]); });

    std::set<std::string> paths;
    for (const auto& files : made) {
        for (const PackageFile& file : files) {
            if (!paths.insert(file.path).second) throw std::runtime_error("Two recipes write " + file.path);
            WriteIfChanged(folder / file.path, file.content);
        }
    }
}

void WritePreview(const AssetList& assets, const fs::path& path, std::span<const std::string> names) {
    constexpr int SheetWidth = 1400;
    constexpr int SidesOfOneModel = 4;
    constexpr Color Backdrop = Color::Hex(0x8394a8);
    const int count = names.size() == 1 ? SidesOfOneModel : static_cast<int>(names.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // Five models give 3 columns, tiles of 466 pixels and 2 rows, so a sheet of 1400 by 932.
    const int side = SheetWidth / columns;

    Picture sheet({SheetWidth, side * ((count + columns - 1) / columns)});
    for (int i = 0; i < count; ++i) {
        // With a single name the remainder is 0 each time, so the same model fills all four tiles,
        // a quarter turn apart.
        const AssetList::Recipe& recipe = assets.ModelRecipe(names[static_cast<std::size_t>(i) % names.size()]);
        Viewpoint view = recipe.view;
        if (names.size() == 1) view.yaw += static_cast<float>(i) * FullTurn / SidesOfOneModel;
        sheet.Paste(Portrait(recipe.models(), view, side), Int2(i % columns, i / columns) * side);
    }
    sheet.Underlay(Backdrop);
    WriteIfChanged(path, sheet.ToPng());
}

void Run(std::span<const std::string> arguments) {
    AssetList assets;
    AddAllAreas(assets);
    if (arguments.size() >= 3 && arguments[0] == "--preview") {
        WritePreview(assets, arguments[1], arguments.subspan(2));
    } else if (arguments.size() == 1 && !arguments[0].starts_with('-')) {
        // A lone argument that starts with a dash gets the usage text, so a mistyped option does
        // not become a folder.
        WritePackage(assets, arguments[0]);
    } else {
        throw std::invalid_argument(std::string(Usage));
    }
}

}  // namespace
}  // namespace Rubbleyard

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Run returns, which keeps the span over it valid.
        Rubbleyard::Run(std::vector<std::string>(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Rubbleyard::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
