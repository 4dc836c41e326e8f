#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act1() { return {}; }

}  // namespace mossbay::walkthrough
