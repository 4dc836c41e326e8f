// Each cost stands beside its floor: step/N beside bare_loop/N, and the frames beside bare_frame.

#include <benchmark/benchmark.h>

#include "common/common.hpp"
#include "game.hpp"
#include "runtime/sdl/folders.hpp"
#include "runtime/sdl/renderer_canvas.hpp"
#include "runtime/stores.hpp"

namespace mossbay {
namespace {

constexpr int life_of_a_drop = 80;

struct Game {
    Catalog catalog = make_catalog();
    Assets assets = load_assets(sdl::data_folder(), catalog);
    MemoryStore store;
};

/// The game's own rain, born and dying, in an empty room.
void step(benchmark::State& state) {
    Game game;
    game.assets.rooms = {{.width = 2000}};
    World world(game.catalog, game.assets, game.store, 1);
    const auto rain_for_a_step = [&, births = state.range(0) / life_of_a_drop] {
        for (std::int64_t i = 0; i < births; ++i) world.create(Kind::rain, {world.random(2000), -64});
        world.step({});
    };
    for (int i = 0; i < 2 * life_of_a_drop; ++i) rain_for_a_step();
    while (state.KeepRunning()) rain_for_a_step();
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
    for (std::size_t i = 0; i < drops.size(); ++i)
        drops[i].timer = 1 + static_cast<int>(i * life_of_a_drop / drops.size());
    while (state.KeepRunning()) {
        for (Drop& drop : drops) {
            if (--drop.timer == 0) drop = {.timer = life_of_a_drop};
            drop.x += drop.hspeed;
            drop.y += drop.vspeed;
        }
        benchmark::DoNotOptimize(drops.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bare_loop)->Arg(4000)->Arg(40000);

}  // namespace
}  // namespace mossbay
