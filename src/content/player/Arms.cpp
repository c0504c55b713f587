#include "content/player/Arms.h"

#include "engine/animation/Animator.h"
#include "game/player/FreeLookWeaponController.h"

namespace Rubbleyard {

SceneObject& AddArms(SceneObject& head, CameraFreelookController& rig) {
    SceneObject& arms = head.AddChild("Arms");
    rig.fps_arm_animator = arms.Add<Animator>(MakeController(
        {.parameters = {{"isMoving"}, {"jump"}}, .layers = {{.states = {{.name = "Idle"}, {.name = "Reload"}}}}}));

    FreeLookWeaponController& holder = *rig.weaponController;
    SceneObject& fireArm = arms.AddChild("FireArm", {0.2f, -0.24f, 0.45f});
    holder.fireArmPosition = fireArm.GetTransform();
    holder.armPosition = arms.AddChild("ScopePose", {0, -0.16f, 0.4f}).GetTransform();
    holder.RangedPosition = fireArm.AddChild("RangedSocket").GetTransform();
    holder.StablePosition = fireArm.AddChild("StableSocket").GetTransform();
    holder.ExplosivePosition = fireArm.AddChild("ExplosiveSocket").GetTransform();
    return arms;
}

}  // namespace Rubbleyard
