#pragma once

#include "engine/render/PostVolume.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiToggle.h"

namespace Rubbleyard {

/// The menu of picture options. Each setter stores what its control shows and puts it in force: a dropdown's at once,
/// and a toggle's at the end of the frame.
class Settings_Menu final : public Component {
public:
    Ref<UiToggle> displayFPS;
    Ref<UiToggle> bloomEffect;
    Ref<UiToggle> postEffects;
    Ref<UiToggle> fogEffect;
    Ref<UiToggle> dynamicResolution;
    Ref<UiToggle> vSync;
    Ref<UiToggle> HDR;
    Ref<UiDropdown> qualityLevel;
    Ref<UiDropdown> resolutionQuality;
    Ref<UiDropdown> antiAliasing;
    /// Optional; otherwise the scene's first.
    Ref<PostVolume> globalVolume;

    void Set_Quality_Level();
    void Set_Resolution_Quality();
    void Set_Anti_Aliasing();
    void Set_Display_FPS();
    void Set_Bloom_Effect();
    void Set_Post_Effects();
    void Set_Dynamic_Resolution();
    void Set_Fog_Effect();
    void Set_vSync();
    void Set_HDR();
    void Disable_Object(SceneObject& target) { target.Hide(); }

    void OnStart() override;
};

}  // namespace Rubbleyard
