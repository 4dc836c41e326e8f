#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act2() { return {}; }

}  // namespace mossbay::walkthrough
