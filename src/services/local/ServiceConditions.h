#pragma once

#include <functional>

#include "engine/scene/System.h"

namespace Rubbleyard {

/// What the local services are up against; a test may change it at any time. Times are real seconds.
class ServiceConditions final : public System {
public:
    float replyTime = 0.1f;
    float adLoadTime = 1.5f;
    bool noFill = false;
    bool displayFailure = false;
    bool dependenciesMissing = false;
    bool fetchFailure = false;
    bool consentError = false;
    bool consentRequired = true;
};

/// Runs `answer` on a later frame, after `seconds` of real time, unless the world ends first.
void AnswerAfter(float seconds, std::function<void()> answer);
/// After the usual time for a reply.
void AnswerLater(std::function<void()> answer);
/// In the next frame.
void AnswerSoon(std::function<void()> answer);

}  // namespace Rubbleyard
