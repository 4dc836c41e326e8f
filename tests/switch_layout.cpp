// Switches the keyboard of the display in $DISPLAY to another of its layouts, as a desktop's layout switch
// does: the keyboard map stays as it is, and only its group changes.
// usage: switch-layout GROUP, which counts the layouts given to setxkbmap from 0

#include <X11/XKBlib.h>

#include <charconv>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view asked = argc == 2 ? argv[1] : "";
    unsigned group = 0;
    const auto [end, error] = std::from_chars(asked.data(), asked.data() + asked.size(), group);
    if (asked.empty() || error != std::errc{} || end != asked.data() + asked.size() ||
        group >= XkbNumKbdGroups) {
        std::cerr << "usage: switch-layout GROUP\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "switch-layout: no display\n";
        return 1;
    }
    // The state is read back, which also waits until the server has made the switch.
    XkbStateRec state{};
    const bool switched = XkbLockGroup(display, XkbUseCoreKbd, group) == True &&
                          XkbGetState(display, XkbUseCoreKbd, &state) == Success &&
                          state.locked_group == group;
    XCloseDisplay(display);
    if (!switched) std::cerr << "switch-layout: the keyboard is not on layout " << group << '\n';
    return switched ? 0 : 1;
}
