#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act10() { return {}; }

}  // namespace mossbay::walkthrough
