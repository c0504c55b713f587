/*
 * Builds hidden copies of a template over several frames and hands them out from the back of the
 * list, falling back to a fresh copy when none is left.
 */
#include "game/sandbox/VoxelCharacterHolding.h"

namespace Rubbleyard {

void VoxelCharacterHolding::Setup(Template<> copied) {
    source = std::move(copied);
    StartRoutine(Prepare());
}

Routine VoxelCharacterHolding::Prepare() {
    for (int made = 0; made < preObject; ++made) {
        const Ref copy = source.Instantiate();
        co_await EndOfFrame();
        // The copy may have been destroyed during the wait.
        if (!copy) continue;
        ready.push_back(copy);
        copy->Hide();
    }
}

SceneObject& VoxelCharacterHolding::GetPreObject() {
    EraseAbsent(ready);
    if (ready.empty()) return source.Instantiate();
    SceneObject& copy = *ready.back();
    ready.pop_back();
    copy.Show();
    return copy;
}

}  // namespace Rubbleyard
