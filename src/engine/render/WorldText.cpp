/*
 * Queues a text for drawing unless it is empty or the eye is on its far side.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"

namespace Rubbleyard {

void WorldText::Submit(DrawList& list) const {
    const bool seenFromFront = Dot(GetTransform().Position() - list.eye, GetTransform().Forward()) > 0;
    if (seenFromFront && !text.empty()) list.texts.push_back(this);
}

}  // namespace Rubbleyard
