#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace Rubbleyard {

/// A value over time: straight lines through keys given in time order, level before the first and after the last.
template <class T>
class CurveOf {
public:
    struct Key {
        float time;
        T value;
    };

    CurveOf(const T& constant = {}) : keys{{0, constant}} {}
    CurveOf(std::initializer_list<Key> list) : keys(list) {}

    T Evaluate(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& previous = *(next - 1);
        return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
    }

private:
    std::vector<Key> keys;
};

using Curve = CurveOf<float>;
using Gradient = CurveOf<Color>;

}  // namespace Rubbleyard
