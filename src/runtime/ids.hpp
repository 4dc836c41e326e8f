#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mossbay {

/// The game lists its kinds and variables in names/; the runtime only numbers them.
enum class Kind : std::uint16_t;
enum class Var : std::uint8_t;

/// Assets are known by the hash of their name, so adding one renumbers nothing.
enum class Sprite : std::uint32_t { none };
enum class Sound : std::uint32_t { none };
enum class Room : std::uint32_t { none };

template <typename Id>
constexpr Id id_of(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return Id{hash};
}

/// One of an instance's timers. Give it a name: `constexpr Timer raise_gun{0};`.
enum class Timer : std::uint8_t {};
inline constexpr std::size_t timer_count = 8;

enum class Key : std::uint8_t { left, right, up, down, e, q, f, r, y, n, one, two, enter, space, escape };
inline constexpr std::size_t key_count = 15;

inline constexpr int steps_per_second = 30;

/// The place of an enumerator in a table.
template <typename Enum>
constexpr std::size_t index_of(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace mossbay
