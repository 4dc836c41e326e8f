#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act13() { return {}; }

}  // namespace mossbay::walkthrough
