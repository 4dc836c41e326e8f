/*
 * Pits a grate that can be broken once against a mirror that bursts on a timer. The mirror's frame
 * is what links them: while it is whole the grate can be used, and the burst moves it to broken,
 * which closes that chance and leads to `static_die` 60 steps later.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

/// Amanda has until the killer comes through the one-way mirror to break the lock off the grate.
void define_interview_room(Catalog& catalog) {
    static constexpr int whole = 0;
    static constexpr int broken = 1;
    static constexpr Timer reload{1};
    catalog.define(Kind::mirror, doorway(spr_mirror))
        .with(starts_on_frame(whole))
        .on_timer(timers::mirror_burst,
                  [](Self& self) {
                      World& world = self.world();
                      lock_player(world);
                      self.create(10, Kind::shards, {78, 32});
                      // Takes her out of the form that using the grate puts her in.
                      world.all(Kind::amanda_pipe).become(Kind::amanda_playable);
                      self.hold(broken);
                      play_all(world, {snd_scream, snd_glass});
                      self.set_timer(reload, 60);
                  })
        .on_timer(reload, creates(Kind::static_die));

    // This alone drives the highlight, so the grate can be lit while she still faces the wrong way
    // for the prompt.
    const Condition breakable = both(is(Var::使用, 1), holding(Kind::pipe_ui));
    const Condition faced_in_time = both(on_frame(Kind::mirror, whole), approached_facing(facing_left));
    catalog.define(Kind::grate3, doorway(spr_grate3))
        .with(starts_with(Var::使用, 1))
        .with(highlights(breakable))
        .with(usable(prompt_at({20, -48}, "打破"), both(breakable, faced_in_time), [](Self& self) {
            self[Var::使用] = 0;
            self.hold(plain_frame);
            stop_player(self.world());
            change_player(self.world(), Kind::amanda_pipe);
        }));
}

}  // namespace mossbay
