#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act11() { return {}; }

}  // namespace mossbay::walkthrough
