/*
 * Finds the shipped files through SDL, or below the working directory when SDL gives no path.
 */
#include "engine/storage/Package.h"

#include <memory>

#include <SDL.h>

namespace Rubbleyard {
namespace {

std::string ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : "./";
}

}  // namespace

const Folder& Package() {
    // Built on the first call and shared by later ones.
    static const Folder package(ProgramFolder() + "package");
    return package;
}

}  // namespace Rubbleyard
