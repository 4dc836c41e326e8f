#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act12() { return {}; }

}  // namespace mossbay::walkthrough
