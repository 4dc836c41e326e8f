#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act7() { return {}; }

}  // namespace mossbay::walkthrough
