/*
 * Keeps a light in the `Running<Light>` list only while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Running.h"

namespace Rubbleyard {

void Light::OnEnable() {
    Running<Light>::Add(*this);
}

void Light::OnDisable() {
    Running<Light>::Remove(*this);
}

}  // namespace Rubbleyard
