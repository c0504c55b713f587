#include "content/catalogue/Catalogue.h"

namespace Rubbleyard {

std::vector<SpawnObject> Catalogue() {
    std::vector<SpawnObject> items;
    [[maybe_unused]] const auto add = [&items](const std::vector<SpawnObject>& more) { items.insert(items.end(), more.begin(), more.end()); };
    return items;
}

}  // namespace Rubbleyard
