#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act17() { return {}; }

}  // namespace mossbay::walkthrough
