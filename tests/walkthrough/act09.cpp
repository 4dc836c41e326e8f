#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act9() { return {}; }

}  // namespace mossbay::walkthrough
