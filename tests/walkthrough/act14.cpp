#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act act14() { return {}; }

}  // namespace mossbay::walkthrough
