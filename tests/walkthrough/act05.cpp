#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act5() { return {}; }

}  // namespace mossbay::walkthrough
