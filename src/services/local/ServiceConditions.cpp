/*
 * Runs answers after a wait in real time. The later and soon variants only choose the time, and
 * all of them end in one coroutine.
 */
#include "services/local/ServiceConditions.h"

#include "engine/async/Routine.h"

namespace Rubbleyard {
namespace {

// Both parameters are taken by value, so the coroutine frame owns them throughout the wait.
Routine WaitThenAnswer(float seconds, std::function<void()> answer) {
    co_await RealSeconds(seconds);
    answer();
}

}  // namespace

void AnswerAfter(float seconds, std::function<void()> answer) {
    StartTask(WaitThenAnswer(seconds, std::move(answer)));
}

void AnswerLater(std::function<void()> answer) {
    AnswerAfter(Use<ServiceConditions>().replyTime, std::move(answer));
}

void AnswerSoon(std::function<void()> answer) {
    AnswerAfter(0, std::move(answer));
}

}  // namespace Rubbleyard
