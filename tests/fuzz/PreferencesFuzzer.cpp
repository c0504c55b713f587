#include <cstdint>
#include <cstdlib>

#include "engine/storage/PreferenceTable.h"

using namespace Rubbleyard;

/// Any text gives either nothing or a table that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto table = ParsePreferences({reinterpret_cast<const char*>(data), size});
    if (table && ParsePreferences(FormatPreferences(*table)) != table) std::abort();
    return 0;
}
