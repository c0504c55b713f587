#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Rubbleyard {

/// The identity of a member function, by which a listener or a delayed call is found again.
class MethodId {
public:
    MethodId() = default;

    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodId(Method method) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }

    bool operator==(const MethodId&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

}  // namespace Rubbleyard
