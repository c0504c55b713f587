#pragma once

#include "engine/storage/Folder.h"

namespace Rubbleyard {

/// A new empty folder, which is removed along with its content.
class TemporaryFolder : public Folder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

}  // namespace Rubbleyard
