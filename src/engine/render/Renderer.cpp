/*
 * Keeps enabled renderers in the running list from which `CameraView` gathers its draws.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Running.h"

namespace Rubbleyard {

void Renderer::OnEnable() {
    Running<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    Running<Renderer>::Remove(*this);
}

}  // namespace Rubbleyard
