/*
 * Keeps the latest toasts, and queues foreground changes until DispatchEvents raises them in
 * order.
 */
#include "engine/host/Host.h"

#include <utility>

namespace Rubbleyard {
namespace {

constexpr std::size_t ToastsKept = 32;

}  // namespace

void Host::ShowToast(const std::string& message) {
    if (toasts.size() == ToastsKept) toasts.erase(toasts.begin());
    toasts.push_back(message);
    onToast.Raise(message);
}

void Host::SetInForeground(bool foreground) {
    if (std::exchange(inForeground, foreground) != foreground) unannounced.push_back(foreground);
}

void Host::DispatchEvents() {
    // The queue is emptied before the first listener runs, so a change made by a listener waits
    // for the next dispatch.
    for (const bool foreground : std::exchange(unannounced, {})) onForegroundChanged.Raise(foreground);
}

}  // namespace Rubbleyard
