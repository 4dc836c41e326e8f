#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act18() { return {}; }

}  // namespace mossbay::walkthrough
