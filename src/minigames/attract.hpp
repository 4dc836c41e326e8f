#pragma once

#include "runtime/behaviour.hpp"

namespace mossbay {

/// A machine's waiting text: drawn for 20 steps, then hidden for 20.
Behaviour blinking_text(const Drawing& drawing);

}  // namespace mossbay
