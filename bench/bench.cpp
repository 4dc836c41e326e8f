// Each cost stands beside its floor: step/N beside bare_loop/N, and the frames beside bare_frame.

#include <benchmark/benchmark.h>

#include "common/common.hpp"
#include "game.hpp"
#include "runtime/sdl/folders.hpp"
#include "runtime/sdl/renderer_canvas.hpp"
#include "runtime/stores.hpp"
#include "walkthrough/story.hpp"

namespace mossbay {
namespace {

// The divisor that turns a wanted population into births per step: 4000 / 80 gives 50 and 40000 /
// 80 gives 500. The population settles at the wanted size only while a drop of the game's rain
// lives about this many steps.
constexpr int life_of_a_drop = 80;

// The order of the members matters: assets are loaded with the catalog, so it has to be declared,
// and so built, first.
struct Game {
    Catalog catalog = make_catalog();
    Assets assets = load_assets(sdl::data_folder(), catalog, asset_names());
    MemoryStore store;
};

/// The game's own rain, born and dying, in an empty room.
void step(benchmark::State& state) {
    Game game;
    // One bare room replaces the loaded ones before the world is built. Its width matches the 2000
    // from which the births draw their x.
    game.assets.rooms = {{.width = 2000}};
    World world(game.catalog, game.assets, game.store, 1);
    // Births are worked out once, when the lambda is made. The division is whole, so an argument
    // below 80 would give no rain at all.
    const auto rain_for_a_step = [&, births = state.range(0) / life_of_a_drop] {
        for (std::int64_t i = 0; i < births; ++i) world.create(Kind::rain, {world.random(2000), -64});
        world.step({});
    };
    // Two lifetimes, 160 steps, run untimed, so that deaths have caught up with births before the
    // clock starts.
    for (int i = 0; i < 2 * life_of_a_drop; ++i) rain_for_a_step();
    while (state.KeepRunning()) rain_for_a_step();
    // Counted from the world rather than copied from the argument, since the game's own rules
    // decide how long a drop lasts.
    state.counters["drops"] = world.count(Kind::rain);
}
BENCHMARK(step)->Arg(4000)->Arg(40000);

/// As many drops, only ticked and moved.
void bare_loop(benchmark::State& state) {
    struct Drop {
        double x = 0;
        double y = 0;
        double hspeed = 0;
        double vspeed = 45;
        int timer = 0;
    };
    std::vector<Drop> drops(static_cast<std::size_t>(state.range(0)));
    // Spreads the timers evenly over 1 to 80. With 4000 drops, index 0 gets 1 and index 3999 gets
    // 1 + 79 = 80, so 50 drops are reborn on each pass, as many as step() creates.
    for (std::size_t i = 0; i < drops.size(); ++i)
        drops[i].timer = 1 + static_cast<int>(i * life_of_a_drop / drops.size());
    while (state.KeepRunning()) {
        for (Drop& drop : drops) {
            // A reborn drop falls back to the defaults, speed 45 included, and still moves in the
            // same pass.
            if (--drop.timer == 0) drop = {.timer = life_of_a_drop};
            drop.x += drop.hspeed;
            drop.y += drop.vspeed;
        }
        // Makes the compiler treat the drops as read and memory as changed, or it could drop the
        // loop's work.
        benchmark::DoNotOptimize(drops.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bare_loop)->Arg(4000)->Arg(40000);

/// A room as the walkthrough finds it, some steps after the first instance of a kind has appeared there.
struct Moment {
    std::size_t act;
    Kind sign;
    // The step of the sighting counts as 1, so 0 would never match.
    int steps_later;
};

// Plays the whole act and takes the snapshot in passing. If the sign never shows, or the act ends
// too soon, the snapshot returned is a default one.
Snapshot play_until(Game& game, const Moment& moment) {
    struct Watch : walkthrough::Onlooker {
        void stepped(const World& world, const Keys& /*keys*/) override {
            // Once begun, the count goes on even if the sign vanishes, and it equals the wanted
            // number on one step only. For downpour that is 99 steps after the sighting.
            if ((waited > 0 || world.exists(wanted.sign)) && ++waited == wanted.steps_later)
                found = world.snapshot();
        }
        Moment wanted{};
        int waited = 0;
        Snapshot found;
    } watch;
    watch.wanted = moment;
    const walkthrough::Act& act = walkthrough::acts().at(moment.act);
    World world(game.catalog, game.assets, game.store, 1, act.first_room);
    walkthrough::Pilot pilot(world, false, &watch);
    play(pilot, act);
    return watch.found;
}

constexpr Moment downpour{19, Kind::rainer, 100};
constexpr Moment snowfall{18, Kind::snower, 260};
constexpr Moment drill_kill{18, Kind::clown2drill, 200};

// The world is restored once and never stepped, so each pass draws the same moment.
void draw_moment(benchmark::State& state, const Moment& moment) {
    Game game;
    World world(game.catalog, game.assets, game.store, 1);
    world.restore(play_until(game, moment));
    sdl::Photograph screen(game.assets);
    while (state.KeepRunning()) {
        world.draw(screen.canvas());
        screen.develop();
    }
    state.counters["instances"] = static_cast<double>(world.snapshot().current.instances.size());
}

void step_moment(benchmark::State& state, const Moment& moment) {
    Game game;
    World world(game.catalog, game.assets, game.store, 1);
    const Snapshot start = play_until(game, moment);
    // Each pass counts as a second's worth of iterations, so the reported time is for one step.
    // Restoring before each batch, off the clock, keeps the world from drifting away from its
    // moment.
    while (state.KeepRunningBatch(steps_per_second)) {
        state.PauseTiming();
        world.restore(start);
        state.ResumeTiming();
        for (int i = 0; i < steps_per_second; ++i) world.step({});
    }
    state.counters["instances"] = static_cast<double>(start.current.instances.size());
}

BENCHMARK_CAPTURE(step_moment, downpour, downpour)->Name("step/downpour");
BENCHMARK_CAPTURE(step_moment, snowfall, snowfall)->Name("step/snowfall");
BENCHMARK_CAPTURE(step_moment, drill_kill, drill_kill)->Name("step/drill_kill");
BENCHMARK_CAPTURE(draw_moment, downpour, downpour)->Name("frame");
BENCHMARK_CAPTURE(draw_moment, snowfall, snowfall)->Name("frame/snowfall");
BENCHMARK_CAPTURE(draw_moment, drill_kill, drill_kill)->Name("frame/drill_kill");

/// Nine translucent layers over the whole view, straight through SDL's software renderer.
void bare_frame(benchmark::State& state) {
    const auto surface = [](SDL_PixelFormatEnum format) {
        return sdl::own(SDL_CreateRGBSurfaceWithFormat(0, screen_width, screen_height, 32, format),
                        "no surface");
    };
    const auto screen = surface(SDL_PIXELFORMAT_RGB888);
    const auto renderer = sdl::own(SDL_CreateSoftwareRenderer(screen.get()), "no renderer");
    const auto tint = surface(SDL_PIXELFORMAT_ARGB8888);
    // The pixel is ARGB: alpha 0x80 is about half opaque, so each copy has to blend with what lies
    // under it.
    SDL_FillRect(tint.get(), nullptr, 0x80402060);
    const auto layer = sdl::own(SDL_CreateTextureFromSurface(renderer.get(), tint.get()), "no texture");
    while (state.KeepRunning()) {
        SDL_RenderClear(renderer.get());
        for (int i = 0; i < 9; ++i) SDL_RenderCopy(renderer.get(), layer.get(), nullptr, nullptr);
        // SDL may queue render commands; flushing makes the drawing happen inside the timed pass.
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(bare_frame);

}  // namespace
}  // namespace mossbay
