#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act19() { return {}; }

}  // namespace mossbay::walkthrough
