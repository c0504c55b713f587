#pragma once

#include <exception>
#include <typeinfo>

namespace Rubbleyard {

/// Logs an exception that escaped a callback of `source`, and records it with the world as an uncaught failure.
void ReportUncaught(const std::type_info& source, const std::exception& failure);

/// Runs one callback into the game, so that a failure ends that callback and nothing else.
template <class Source, class Callback>
void Guarded(const Source& source, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportUncaught(typeid(source), failure);
    }
}

}  // namespace Rubbleyard
