#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Rubbleyard {

/// Tows a self-ending effect that is no child of its object, so that the smoke of a rocket hangs on after the rocket.
class TrailingEffect final : public Component {
public:
    explicit TrailingEffect(Template<ParticleSystem> effectTemplate) : effect(std::move(effectTemplate)) {}

    void OnEnable() override { towed = effect.Instantiate(Placement::At(GetTransform())); }
    void OnLateUpdate() override {
        towed->GetTransform().SetPose(GetTransform().Position(), GetTransform().Rotation());
    }
    void OnDisable() override {
        if (towed) towed->Stop();
    }

private:
    Template<ParticleSystem> effect;
    Ref<ParticleSystem> towed;
};

}  // namespace Rubbleyard
