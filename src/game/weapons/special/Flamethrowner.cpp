#include "game/weapons/special/Flamethrowner.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/SoundManager.h"

namespace Rubbleyard {

void Flamethrowner::OnUpdate() {
    if (currentFireObject) currentFireObject->GetTransform().SetPose(m_shotPoint->Position(), m_shotPoint->Rotation());
    if (!isAttackHolding) return LetFlameGo();
    if (std::exchange(isActive, true)) return;
    // At the muzzle at once: its first particles are born at the end of this frame, before the next would move it.
    currentFireObject = fire.Instantiate(Placement::At(*m_shotPoint));
    SoundManager::Instance()->PlayFXSound(shootSoundClip);
}

void Flamethrowner::LetFlameGo() {
    if (currentFireObject) currentFireObject->Stop();
    currentFireObject = nullptr;
    isActive = false;
}

}  // namespace Rubbleyard
