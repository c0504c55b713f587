/*
 * Wires the exit button so that a press returns the player to first person at the main camera's
 * position at that moment.
 */
#include "game/player/ThirdPersonControllerInterface.h"

#include "engine/render/Camera.h"
#include "game/core/GameManager.h"

namespace Rubbleyard {

void ThirdPersonControllerInterface::OnStart() {
    exitButton->onClick.Add(*this, &ThirdPersonControllerInterface::Back);
}

void ThirdPersonControllerInterface::Back() {
    GameManager::Instance()->ActiveFps(MainCamera().GetTransform().Position());
}

}  // namespace Rubbleyard
