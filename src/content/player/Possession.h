#pragma once

namespace Rubbleyard {

class CharacterThirdController;
class SceneObject;

/// The controller of possessed characters, with its camera and its panel.
CharacterThirdController& CreatePossession(SceneObject& mainCamera);

}  // namespace Rubbleyard
