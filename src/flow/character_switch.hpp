#pragma once

namespace mossbay {

/// The values of the switch's `character`.
inline constexpr int playing_detective = 1;
inline constexpr int playing_father = 2;

}  // namespace mossbay
