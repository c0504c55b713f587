#include "content/catalogue/Catalogue.h"

#include "content/weapons/Guns.h"

namespace Rubbleyard {

std::vector<SpawnObject> Catalogue() {
    std::vector<SpawnObject> items;
    const auto add = [&items](const std::vector<SpawnObject>& more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    add(Guns::Entries());
    return items;
}

}  // namespace Rubbleyard
