#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/blade/LaserCollider.h"

namespace Rubbleyard::Tavrensk {

using SliceEventOne = Event<const Vec3&>;
using SliceEventTwo = Event<SceneObject&, SceneObject&>;

/// A blade of light. It deals no damage, but cuts in two whatever has the slice tag, as it comes out of it.
/// It is shown while the component is enabled. Sounds, light, flare and particles are optional.
class LaserSword final : public Component {
public:
    /// The child with the `LaserCollider`, at one end of the blade.
    static constexpr std::string_view LaserName = "Laser";
    /// Below that: what is scaled. The blade runs along its y axis.
    static constexpr std::string_view RigName = "rig";
    /// Below the rig: the bone that trails behind a swing. At rest its left axis runs along the blade.
    static constexpr std::string_view BoneName = "Bone03";
    /// Below the rig: the other end of the blade.
    static constexpr std::string_view OriginName = "origin";

    bool enableAtStart = true;
    /// How fast the bone catches up, for each second.
    float laserFadeSpeed = 18;
    float laserShowTime = 0.3f;
    float laserHideTime = 0.3f;
    /// The rig's scale over each of those times, taken as 0 to 1.
    Curve curveScaleUp{{0, 0}, {1, 1}};
    Curve curveScaleDown{{0, 1}, {1, 0}};

    bool slicing = true;
    /// Pieces keep the slice tag.
    bool sliceablePieces = true;
    bool attachRigidBodies = true;
    bool attachColliders = true;
    Tag sliceTag = Tags::Player;
    /// Of the caps. Unset, it is the cut object's first material.
    MaterialPtr slicedMaterial;
    std::optional<PhysicsMaterial> slicedPhysicMaterial;

    bool flickering = false;
    /// Seconds between flickers, and the thinnest that one makes the blade.
    float flickRate = 0.025f;
    float flickMin = 0.5f;
    /// From a flicker's thickness to the light's intensity.
    float lightMultiplier = 2;
    Ref<Light> laserLight;
    /// Shines where two blades cross, with a brightness between the two values.
    Ref<LensFlare> contactLensFlare;
    float lensMin = 50;
    float lensMax = 70;
    Ref<ParticleSystem> lightning_particle;
    Ref<ParticleSystem> smoke_particle;

    /// The least time between two swing sounds.
    float hitSoundCooldown = 0.3f;
    /// Hums while the blade is shown.
    Ref<AudioSource> audioIdle;
    Ref<AudioSource> audioInstant;
    AudioClip clipHit;
    AudioClip clipMove;
    AudioClip clipShowHide;

    TriggerEvent onTriggerEnter;
    TriggerEvent onTriggerStay;
    TriggerEvent onTriggerExit;
    /// Where the blade went into something that it will cut.
    SliceEventOne OnSliceStart;
    /// The two pieces.
    SliceEventTwo OnSliceEnd;

    void Enable();
    void Disable();

    void OnStart() override { StartUp(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    /// Runs once: at the start, or earlier if a hand takes the sword before then.
    void StartUp();
    void Switch(bool on);
    Routine ScaleRig(float duration, Curve curve);
    void Bend(float lag);
    void Play(const AudioClip& clip);

    void OnBladeEnter(Collider& other);
    void OnBladeStay(Collider& other);
    void OnBladeExit(Collider& other);
    bool Slices(const Collider& other) const;
    void Slice(Collider& target);
    void FitPiece(SceneObject& piece, Layer layer) const;

    Ref<LaserCollider> laserCollider;
    Ref<Transform> laserTrans;
    Ref<Transform> rigTrans;
    Ref<Transform> laserBone;
    Ref<Transform> origin;

    /// Chases `origin`, and the bone leans towards it.
    Vec3 boneTarget;
    bool reset = false;
    float lerpTime = 0;
    float currentTime = 0;
    float flickTimer = 0;
    float hitAudioTimer = 0;
    Vec3 collStartPoint;
};

}  // namespace Rubbleyard::Tavrensk
