#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {

Act opening() {
    return {.first_room = rm_logo, .legs = {{"logo, intro and menu", [](Pilot& pilot) {
                                                 pilot.wait_for(rm_menu);
                                                 pilot.wait(40);
                                                 pilot.press(Key::enter);
                                                 pilot.wait_for(rm_chapter1home);
                                             }}}};
}

}  // namespace mossbay::walkthrough
