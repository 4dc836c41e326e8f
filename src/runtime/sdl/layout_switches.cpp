/*
 * Turns a switch of keyboard group on X11 into a MappingNotify event put back on the display's
 * queue. The constructor asks the keyboard extension for group changes and has SDL hand on raw
 * window events; `take` then picks the group changes out of them.
 */
#include "runtime/sdl/layout_switches.hpp"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>

namespace mossbay::sdl {

LayoutSwitches::LayoutSwitches(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the structure only for a caller that has set its version.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    int opcode = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    Display* display = info.info.x11.display;
    int xkb_event = 0;
    if (XkbQueryExtension(display, &opcode, &xkb_event, &error, &major, &minor) == False ||
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask) ==
            False)
        return;
    // Set only after both requests have succeeded; until then `take` ignores what it is given.
    xkb_event_ = xkb_event;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void LayoutSwitches::take(const SDL_SysWMEvent& wm_event) const {
    if (xkb_event_ == not_watched || wm_event.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = wm_event.msg->msg.x11.event;
    if (event.type != xkb_event_) return;
    Display* display = event.xany.display;
    const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
    if (xkb.any.xkb_type != XkbStateNotify || (xkb.state.changed & XkbGroupStateMask) == 0) return;
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    XEvent notice{};
    notice.xmapping.type = MappingNotify;
    notice.xmapping.display = display;
    notice.xmapping.request = MappingKeyboard;
    notice.xmapping.first_keycode = first;
    // Both ends count: keycodes 8 to 255 make 248.
    notice.xmapping.count = last - first + 1;
    // SDL reads it on its next look at the queue, and then tells of a changed keymap.
    XPutBackEvent(display, &notice);
}

}  // namespace mossbay::sdl
