#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace mossbay {

/// A std::function that stores a lambda without captures as a plain pointer. The game has thousands
/// of those, and one instantiation for them all compiles several times faster than one for each.
template <typename Signature>
class Callback : public std::function<Signature> {
public:
    Callback() = default;

    template <typename Function>
    requires(!std::is_same_v<Function, Callback>)
        Callback(Function callable)  // NOLINT(google-explicit-constructor)
        : std::function<Signature>(Stored<Function>(std::move(callable))) {}

private:
    template <typename Function>
    using Stored = std::conditional_t<std::is_convertible_v<Function, Signature*>, Signature*, Function>;
};

}  // namespace mossbay
