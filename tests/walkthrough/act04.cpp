#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act4() { return {}; }

}  // namespace mossbay::walkthrough
