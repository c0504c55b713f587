#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Model files that an object built on demand takes in place of those in the app package. A scene need not have one.
class ByteController : public Singleton<ByteController> {
public:
    /// The bytes of a `.vox` file by its path.
    std::map<std::string, std::vector<std::uint8_t>> keyValuePairs;
    /// Fragment texts by path, for whoever fills the cache; builds do not read them.
    std::map<std::string, std::string> fragmesnts;
};

}  // namespace Rubbleyard
