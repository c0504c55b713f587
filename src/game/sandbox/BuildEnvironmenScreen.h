#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Covers a scene while its voxel objects are built.
class BuildEnvironmenScreen final : public Singleton<BuildEnvironmenScreen> {
public:
    Ref<UiImage> filledImage;
    Ref<UiText> loadingText;
    /// The screen itself.
    Ref<SceneObject> loadObject;

    /// Shows that `current` of `total` objects are done.
    void ChangeInfor(int current, int total);
    void Close() { loadObject->Hide(); }
};

}  // namespace Rubbleyard
