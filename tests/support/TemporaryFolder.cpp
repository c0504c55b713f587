/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Rubbleyard {
namespace {

std::string MakeUniqueFolder() {
    std::string path = std::filesystem::temp_directory_path() / "rubbleyard-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder like " + path);
    return path;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : Folder(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // Collects a removal error instead of throwing, since an exception leaving a destructor ends
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(Path(), ignored);
}

}  // namespace Rubbleyard
