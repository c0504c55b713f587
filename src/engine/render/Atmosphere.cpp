/*
 * Keeps the enabled atmospheres in a shared list, whose last entry is the current one; an empty
 * list gives the defaults.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Running.h"

namespace Rubbleyard {

AtmosphereDesc Atmosphere::Current() {
    const auto all = Running<Atmosphere>::All();
    return all.empty() ? AtmosphereDesc() : all.back()->desc;
}

void Atmosphere::OnEnable() {
    Running<Atmosphere>::Add(*this);
}

void Atmosphere::OnDisable() {
    Running<Atmosphere>::Remove(*this);
}

}  // namespace Rubbleyard
