#pragma once

// The timers that one kind sets on another, each named after the kind that owns it and what it does.
// A timer that only its own kind sets is named in that kind's file.

#include "runtime/ids.hpp"

namespace mossbay::timers {

/// Opens a scene form's window for E.
inline constexpr Timer scene_form_arm{0};

}  // namespace mossbay::timers
