/*
 * Builds a copy and places it while the scene is still wiring, then passes the result to `Wake`,
 * so that hooks meet a finished tree in its final place.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Rubbleyard {

Instance InstantiateBlueprint(const Blueprint* blueprint, const Placement& placement) {
    if (!blueprint) throw std::logic_error("instantiated a template that is not set");
    SceneObject* root = nullptr;
    Referent* main = nullptr;
    Scene::Wake(Scene::Current().Wire([&] {
        root = &SceneObject::Create(blueprint->name);
        main = &blueprint->build(*root);
        // Keeps the built pose as an offset: under an unturned, unscaled parent at x = 10, a
        // position of x = 3 lands at 13.
        root->SetParent(placement.parent, Keep::LocalPose);
        if (placement.position) root->GetTransform().SetLocalPosition(*placement.position);
        if (placement.rotation) root->GetTransform().SetLocalRotation(*placement.rotation);
    }));
    return {*root, *main};
}

}  // namespace Rubbleyard
