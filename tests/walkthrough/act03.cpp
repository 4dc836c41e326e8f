#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act3() { return {}; }

}  // namespace mossbay::walkthrough
