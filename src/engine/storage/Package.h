#pragma once

#include "engine/storage/Folder.h"

namespace Rubbleyard {

/// The files that ship with the game, in the folder "package" beside the running program: `Package().ReadText(path)`.
const Folder& Package();

}  // namespace Rubbleyard
