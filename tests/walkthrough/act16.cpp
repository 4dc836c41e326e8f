#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act16() { return {}; }

}  // namespace mossbay::walkthrough
