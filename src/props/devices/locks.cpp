/*
 * Defines obstacles and containers that give way when the player uses them. Some require an item,
 * whose HUD icon serves as proof that it is held and is destroyed on use; others can simply be
 * opened. Results reach other objects through the world by kind, as a changed sprite, frame or
 * variable. What has been used either destroys itself or changes the variable that its condition
 * tests.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// The item is used up in removing the obstacle.
Behaviour gives_way_to(Kind icon, const Prompt& prompt, Sound sound) {
    // Needs no spent state, because the obstacle goes together with the icon. The condition on the
    // icon ensures that there is an item to use up.
    return device(prompt, holding(icon), [=](Self& self) {
        self.world().play(sound);
        self.world().destroy(icon);
        self.destroy();
    });
}

/// The key switch of the meat plant's freight door.
void define_button(Catalog& catalog) {
    catalog.define(Kind::button, prop(spr_button, wall_shadow))
        .with(device(standard_prompt("解锁"), both(holding(Kind::keys_ui), is(Var::切割, 0)), [](Self& self) {
            World& world = self.world();
            world.all(Kind::freightdoor2).show(spr_freightdoor2);
            play_all(world, {snd_metalup, snd_power});
            // Keeps the switch from working twice, even if a keys_ui should exist again later.
            self[Var::切割] = 1;
            self.hold(spent_frame);
            world.destroy(Kind::keys_ui);
        }));
}

/// The padlock is knocked off the cage round the studio's ladder, which opens once it has fallen away.
void define_tower(Catalog& catalog) {
    // The chain door's frame is the state that is passed on: the falling padlock sets it to 1, and
    // the ladder's condition reads it. Any other code that changes this frame also locks or
    // unlocks the ladder.
    static constexpr int unchained = 1;
    catalog.define(Kind::lock, prop(spr_padlock, wall_shadow))
        .with(device(standard_prompt("打破"), both(holding(Kind::brick_ui), is(Var::切割, 0)),
                     [](Self& self) {
                         self.hold(plain_frame);
                         self.world().play(snd_lock);
                         self[Var::切割] = 1;
                         self.world().destroy(Kind::brick_ui);
                         // Gravity carries the padlock out of the room, and it is the leaving that
                         // opens the door. A padlock stopped on its way down would leave the
                         // ladder closed.
                         self.gravity = 1;
                     }))
        .on_leave_room([](Self& self) {
            self.world().all(Kind::chaindoor).hold(unchained);
            self.destroy();
        });
    catalog.define(Kind::chaindoor, plain(spr_chaindoor, depths::door - 1)).with(starts_on_frame(0));

    // One condition serves both the prompt object and the ladder itself, so the prompt cannot
    // disagree with what the key does.
    const Condition open = on_frame(Kind::chaindoor, unchained);
    // Draws the prompt and nothing more. The climbing is handled by ladder_tower, which also ties
    // this object to the `open` condition.
    catalog.define(Kind::climb).depth(depths::prop).on_draw([](const Self& self, Painter& painter) {
        draw_prompt(self.world(), painter, standard_prompt("攀爬"));
    });
    catalog.define(Kind::ladder_tower, doorway(spr_ladder_tower))
        .with(keeps_prompt_object(Kind::climb, open))
        .with(usable(standard_prompt("攀爬"), open, onward(snd_ladder)));
}

// Here Var::使用 at 1 means that the thing can still be used. The clothes rack passes that value on
// to every crucifix once it has been moved.
void define_cupboards(Catalog& catalog) {
    // The crucifix hangs behind the priest's clothes.
    catalog.define(Kind::cloth_rack, prop(spr_cloth_rack, wall_shadow))
        .with(starts_with(Var::使用, 1))
        .with(device(standard_prompt("移动"), is(Var::使用, 1), [](Self& self) {
            self.world().play(snd_clothes);
            spend(self);
            self.world().all(Kind::crucifix).set(Var::使用, 1);
        }));

    // The weapons that touch it can be taken once it is spent.
    catalog.define(Kind::weaponlocker, prop(spr_weaponlocker, wall_shadow))
        .with(starts_with(Var::使用, 1))
        .with(device(standard_prompt("打开"), is(Var::使用, 1), [](Self& self) {
            self.world().play(snd_cabinet);
            spend(self);
        }));
}

}  // namespace

void define_locks(Catalog& catalog) {
    define_button(catalog);
    define_tower(catalog);
    define_cupboards(catalog);
    // Unlike the tower's padlock, this one vanishes at once, since nothing waits for it to fall.
    catalog.define(Kind::lock2, prop(spr_padlock, wall_shadow))
        .with(gives_way_to(Kind::keys2_ui, standard_prompt("解锁"), snd_door));
    catalog.define(Kind::board, plain(spr_board, depths::prop))
        .with(gives_way_to(Kind::clawhammer_ui, prompt_at({-16, -48}, "打破"), snd_stairs));
}

}  // namespace mossbay
