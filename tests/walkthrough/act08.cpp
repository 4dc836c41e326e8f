#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act8() { return {}; }

}  // namespace mossbay::walkthrough
