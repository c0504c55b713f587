/*
 * Plays a crumbling sound where a voxel object was hit. AddTo builds the speaker and subscribes it
 * to the object's hits; OnHit then drops those that broke nothing or come too soon.
 */
#include "content/voxels/CrumbleSound.h"

#include "content/audio/CommonSounds.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr float Volume = 0.6f;
/// A rapid gun does not pile the takes up.
constexpr float LeastGap = 0.3f;

}  // namespace

void CrumbleSound::AddTo(SceneObject& parent, Kelmora::VoxelObject& voxels) {
    SceneObject& speaker = parent.AddChild("CrumbleSound");
    speaker.Add<AudioSource>().is3D = true;
    auto& sound = speaker.Add<CrumbleSound>();
    sound.takes = CommonSounds::Crumbles(voxels.objectLevel);
    voxels.onDestructionPercentage.Add(sound, &CrumbleSound::OnHit);
}

void CrumbleSound::OnHit(const Vec3& point, float /*strength*/, float shareLeft) {
    // The share is stored even while quiet: if 0.8 is reached unheard, a later hit that leaves 0.8
    // stays silent.
    if (std::exchange(lastShare, shareLeft) == shareLeft || Time::Now() < quietUntil) return;
    quietUntil = Time::Now() + LeastGap;
    GetTransform().SetPosition(point);
    // Takes play in turn, so there must be at least one.
    Require<AudioSource>().PlayOneShot(takes[timesPlayed++ % takes.size()], Volume);
}

}  // namespace Rubbleyard
