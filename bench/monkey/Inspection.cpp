/*
 * Looks at the running world from outside: whether the game can be played right now, whether its
 * poses are finite, and what its state hashes to. The last two walk every tree from the root
 * objects down; the pose check skips inactive branches, while the hash takes them in. None of it
 * is meant to change the world, so a run stays the same whether or not it is inspected.
 */
#include "monkey/Inspection.h"

#include <stdexcept>

#include "content/scenes/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "game/player/MainCanvas.h"
#include "game/shell/Loading.h"
#include "support/play/Controls.h"

namespace Rubbleyard {
namespace {

/// A view from below this has fallen out of the world.
constexpr float LowestView = -20;

void RequireFinitePoses(const SceneObject& object) {
    // This ends the descent too, so the children of an inactive object are not checked.
    if (!object.IsActive()) return;
    const Transform& transform = object.GetTransform();
    // A rotation with a part that is not finite spoils the vector it turns, so testing the vector
    // covers the whole rotation.
    const Vec3 turned = transform.LocalRotation() * Vec3(1);
    if (!IsFinite(transform.LocalPosition()) || !IsFinite(turned) || !IsFinite(transform.LocalScale())) {
        throw std::runtime_error("the pose of " + PathOf(object) + " is not finite");
    }
    for (const SceneObject* child : object.Children()) RequireFinitePoses(*child);
}

/// FNV-1a.
class Hash {
public:
    template <class T>
    void Add(const T& value) {
        // Takes the bytes as they lie in memory, so a type with padding or pointers could hash
        // differently for equal values. That is why AddTree adds names letter by letter.
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
            state = (state ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
        }
    }

    // Depth first, parents before children, so the result depends on the order of siblings as well
    // as on their contents.
    void AddTree(const SceneObject& object) {
        for (const char letter : object.Name()) Add(letter);
        Add(object.IsShown());
        Add(object.GetTransform().LocalPosition());
        Add(object.GetTransform().LocalRotation());
        for (const SceneObject* child : object.Children()) AddTree(*child);
    }

    std::uint64_t Value() const { return state; }

private:
    std::uint64_t state = 0xcbf29ce484222325;
};

}  // namespace

bool IsInPlay() {
    const Camera* camera = Camera::Main();
    if (Use<SceneLoader>().ActiveIndex() <= Scenes::Home || Loading::Instance()->loader->IsShown()) return false;
    if (Time::Scale() == 0 || !camera || camera->GetTransform().Position().y < LowestView) return false;
    const bool isDemo = !MainCanvas::Exists();
    // A demo has no main canvas, so this must return before the panel test below asks for its
    // instance.
    if (isDemo) return !ReachableControls().empty();

    const auto isOnPanel = [](const SceneObject* control) {
        return control->IsWithin(*MainCanvas::Instance()->controllerUiTransform);
    };
    return CameraFreelookController::Instance()->HealthManager->isAlive() &&
           std::ranges::any_of(ReachableControls(), isOnPanel);
}

void RequireFinitePoses() {
    for (const SceneObject* root : RootObjects()) RequireFinitePoses(*root);
}

std::uint64_t WorldHash() {
    Hash hash;
    for (const SceneObject* root : RootObjects()) hash.AddTree(*root);
    // Draws from a temporary generator, so that hashing does not advance the world's own sequence.
    hash.Add(RandomGenerator(Random()).Bits());
    return hash.Value();
}

}  // namespace Rubbleyard
