#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act20() { return {}; }

}  // namespace mossbay::walkthrough
