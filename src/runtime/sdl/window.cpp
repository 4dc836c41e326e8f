/*
 * Runs the game in a window: events go to the keyboard, the pacer says how many steps are due, and
 * each step's sounds go to the speaker. A drawn step is bracketed by `begin_picture`, which
 * directs drawing into a texture of the game's own size, and `show_picture`, which enlarges that
 * texture onto the window. Steps that are late or unseen run without a canvas.
 */
#include "runtime/sdl/window.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "runtime/pacer.hpp"
#include "runtime/sdl/key_layout.hpp"
#include "runtime/sdl/layout_switches.hpp"
#include "runtime/sdl/renderer_canvas.hpp"
#include "runtime/sdl/speaker.hpp"
#include "runtime/world.hpp"

namespace mossbay::sdl {
namespace {

struct Video {
    Video() {
        // SDL reads this hint when a texture is made, so it is set before there are any. It keeps
        // enlarged pixels sharp.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
        // With no display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the environment was asked for, and is let through even if it shows
        // nothing.
        if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            // A constructor that throws gets no destructor call, so SDL is shut down here.
            SDL_Quit();
            throw std::runtime_error("no display: the game needs a graphical session");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

// The largest whole factor at which the picture fits both ways, but at least 1. For a picture of
// 320 by 240, an area of 1000 by 700 gives the smaller of 3 and 2, so 2.
int scale_to_fit(int width, int height) {
    return std::max(1, std::min(width / screen_width, height / screen_height));
}

Owned<SDL_Window> open_window(const char* title, const std::string& icon_file) {
    constexpr int title_bar = 40;
    SDL_Rect desktop{};
    // If this fails, the zero size stays and the scale comes out as 1.
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int scale = scale_to_fit(desktop.w, desktop.h - title_bar);
    auto window =
        own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_width * scale,
                             screen_height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
            "cannot open a window");
    // The icon may be missing: the window then opens without one.
    if (const Owned<SDL_Surface> icon{IMG_Load(icon_file.c_str())})
        SDL_SetWindowIcon(window.get(), icon.get());
    // An input method would swallow the letter keys.
    SDL_StopTextInput();
    SDL_ShowCursor(SDL_DISABLE);
    return window;
}

class Window {
public:
    Window(const char* title, const Assets& assets)
        : window_(open_window(title, assets.folder + "/sprites/spr_icon.png")),
          renderer_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE), "cannot draw")),
          screen_(make_screen()),
          canvas_(renderer_.get(), assets) {
        // Only now: making the renderer may have made the window anew, without its limits.
        SDL_SetWindowMinimumSize(window_.get(), screen_width, screen_height);
    }

    /// False once the window has been closed.
    bool take_events(Keyboard& keyboard) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // Events behind this one stay unread, as the game is about to stop.
            if (event.type == SDL_QUIT) return false;
            // Repeats sent while a key is held are not new presses.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0)
                layout_.press(event.key.keysym.scancode, keyboard);
            if (event.type == SDL_KEYUP) layout_.release(event.key.keysym.scancode, keyboard);
            if (event.type == SDL_SYSWMEVENT) layout_switches_.take(event.syswm);
            if (event.type == SDL_KEYMAPCHANGED) layout_.follow(SDL_GetKeyFromScancode);
            // Key releases then go to another window, and a held key would otherwise stay down.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                layout_.release_all(keyboard);
            // The device has lost its textures, so the pictures and the screen must both be made
            // again before the next drawing.
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                canvas_.drop_pictures();
                screen_ = make_screen();
            }
        }
        return true;
    }

    /// Hidden or minimised, the window is not drawn.
    bool seen() const {
        return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
    }

    Canvas& begin_picture() {
        SDL_SetRenderTarget(renderer_.get(), screen_.get());
        return canvas_;
    }

    /// Enlarged by a whole number of real pixels, with black borders.
    void show_picture() {
        // Back to the window itself, since the screen texture cannot be copied while it is the
        // target.
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        int width = 0;
        int height = 0;
        // Real pixels, which on a high-density display can outnumber the window's own units.
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        const int scale = scale_to_fit(width, height);
        // A picture of 320 by 240 at scale 2 in 1000 by 700 pixels leaves borders of 180 and 110.
        // In an output smaller than the picture the offsets turn negative and the middle is shown.
        const SDL_Rect place{(width - screen_width * scale) / 2, (height - screen_height * scale) / 2,
                             screen_width * scale, screen_height * scale};
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, &place);
        SDL_RenderPresent(renderer_.get());
    }

private:
    Owned<SDL_Texture> make_screen() {
        return own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     screen_width, screen_height),
                   "cannot draw");
    }

    // The order matters: members are made from the top and destroyed from the bottom. SDL starts
    // first and stops last, and the textures go before the renderer that made them.
    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> screen_;
    RendererCanvas canvas_;
    KeyLayout layout_{SDL_GetKeyFromScancode};
    LayoutSwitches layout_switches_{window_.get()};
};

}  // namespace

void play_in_window(World& world, const char* title) {
    Window window(title, world.assets());
    // Made after the window and so destroyed before it, while SDL is still running.
    Speaker speaker(world.assets());
    Keyboard keyboard;
    Pacer pacer(Pacer::Clock::now());
    while (!world.ended() && window.take_events(keyboard)) {
        const bool seen = window.seen();
        // With three steps due, the first two run unseen and only the third is drawn, so a slow
        // display does not slow the game. With none due, the loop goes straight to its sleep.
        for (int due = pacer.steps_due(Pacer::Clock::now()); due > 0; --due) {
            const bool shown = seen && due == 1;
            world.step(keyboard.take(), shown ? &window.begin_picture() : nullptr);
            // Applied after undrawn steps too, so their sounds are not lost.
            speaker.apply(world.sound_changes());
            if (shown) window.show_picture();
        }
        std::this_thread::sleep_until(pacer.next_step());
    }
}

}  // namespace mossbay::sdl
