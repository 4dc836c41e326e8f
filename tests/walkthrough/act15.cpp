#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act15() { return {}; }

}  // namespace mossbay::walkthrough
