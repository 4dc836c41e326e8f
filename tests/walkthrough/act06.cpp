#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act6() { return {}; }

}  // namespace mossbay::walkthrough
