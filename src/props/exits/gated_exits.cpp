/*
 * Registers exits that stay scenery until some condition holds, and adds the few unlocked states,
 * signs and markers that go with them. Each kind joins a sprite to a usable trait, whose condition
 * is asked before its action changes room, turns the door into another kind or creates an object.
 * The conditions read what exists in the room, what the player holds, an instance's own variables,
 * or the sprite and frame it shows. Several exits therefore open as a side effect of something
 * being destroyed, transformed or redrawn, and not through a call to the door.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// Scenery until its gate holds; the gate is asked afresh every time.
Behaviour gated(Sprite sprite, const Prompt& prompt, const Condition& gate, const Action& leave) {
    // The gate ends up in usable_by, which asks it only while the player overlaps the door, so a
    // gate passed here need not test for the player itself.
    return doorway(sprite).with(usable(prompt, gate, leave));
}

void define_task_gates(Catalog& catalog) {
    // The crime scene is left once every clue is found.
    const auto solved = [](const Self& self) { return self.world().has(Kind::clues, Var::线索, 0); };
    catalog.define(Kind::door_open2, gated(spr_door_ajar, enter_prompt, solved, onward(snd_door)));

    // gone looks at what exists now, so this opens when the last ammo is destroyed and is also
    // open in a room that holds none.
    catalog.define(Kind::entrance, gated(spr_entrance, enter_prompt, gone(Kind::ammo), onward(snd_door)));
    catalog.define(Kind::grey_exit, gated(spr_greydoor, leave_prompt,
                                          both(gone(Kind::ammo), gone(Kind::cutter)), onward(snd_door)));
    // Names its room outright, so unlike the exits that use onward it does not depend on the order
    // of the rooms.
    catalog.define(Kind::grey_exit3, gated(spr_greydoor, leave_prompt, gone(Kind::lock2),
                                           to(rm_chapter17warehouse2, snd_door)));
    // Once the killer is through the mirror, Amanda is held and it is too late.
    catalog.define(Kind::grate,
                   gated(spr_grate, standard_prompt("逃离"),
                         both(clear_of(Kind::laundry), gone(Kind::dialoguepar)), onward(snd_ladder)));

    catalog.define(Kind::clownsign, plain(spr_clownsign, depths::scenery));
    catalog.define(Kind::circus_door, doorway(spr_circus_door, standing_shadow))
        .with(starts_on_frame(1))
        .on_create([](Self& self) {
            // Reaches only the signs that exist when the door is created, and moves them from the
            // scenery depth they are defined with to 19.
            for (Instance& sign : self.world().all(Kind::clownsign)) sign.depth = 19;
        })
        .with(usable(enter_prompt, gone(Kind::handgun), to_next_room));
}

void define_key_gates(Catalog& catalog) {
    // The priest's front door.
    const Behaviour picked_door = gated(spr_door4, enter_prompt, holding(Kind::lockpick_ui), [](Self& self) {
        World& world = self.world();
        // The gate asks for this same icon, so using the door spends the lockpick.
        world.destroy(Kind::lockpick_ui);
        world.play(snd_door);
        world.go_to(rm_chapter12house);
    });
    catalog.define(Kind::door4, picked_door);
    catalog.define(Kind::door5, picked_door);

    // Unlocking and leaving take two uses. The first spends the card and turns the door into
    // celldoor5_2, which shows frame 1 in place of frame 0 and asks for no card; the second leaves
    // through it.
    const auto swipe_keycard = [](Self& self) {
        self.world().play(snd_buzzer);
        self.world().destroy(Kind::keycard_ui);
        self.become(Kind::celldoor5_2);
    };
    catalog
        .define(Kind::celldoor5,
                gated(spr_armory_door, standard_prompt("解锁"), holding(Kind::keycard_ui), swipe_keycard))
        .with(starts_on_frame(0));
    catalog.define(Kind::celldoor5_2, doorway(spr_armory_door))
        .with(starts_on_frame(1))
        .with(usable(enter_prompt, to(rm_chapter14armory, snd_metaldoor)));
}

// These exits name one form in place of playerpar, so another form that overlaps them is offered
// nothing, even when the condition holds.
void define_form_gates(Catalog& catalog) {
    // The police station lets in the uniform, not the clown.
    catalog.define(Kind::doors3, doorway(spr_doors3))
        .with(usable_by(Kind::clown_suit, enter_prompt, {}, onward(snd_door)));

    // Boarded up until the father shoots his way in: a gap in the castle's wall, and the wizard's mouth.
    catalog.define(Kind::hole3, plain(spr_hole3, depths::door))
        .with(usable_by(Kind::dad, enter_prompt, gone(Kind::board2), onward(snd_stairs)));
    catalog.define(Kind::wizard, doorway(spr_wizard, standing_shadow))
        .with(usable_by(Kind::dad, enter_prompt, gone(Kind::board2), onward(snd_footstep1)));
}

/// Doors that others open by changing their picture.
void define_shown_gates(Catalog& catalog) {
    // Given both to stays_on and to the condition below. The two must agree, or the door could
    // rest on a frame that the condition does not accept.
    static constexpr int rolled_up = 20;
    catalog.define(Kind::freightdoor2, plain(spr_freightdoor, depths::door))
        .with(stays_on(spr_freightdoor2, rolled_up))
        .with(usable(enter_prompt, on_frame(rolled_up), to_next_room));

    // The door starts on frame 0, so it is shut until something puts it on frame 1.
    const Condition hacked = on_frame(1);
    catalog.define(Kind::elecdoor2, gated(spr_elecdoor, leave_prompt, hacked, onward(snd_door)))
        .with(starts_on_frame(0));

    // Both doors are defined with spr_greydoor, so neither can be used until its sprite is changed
    // to the open one.
    const Condition open = showing(spr_greydooropen);
    catalog.define(Kind::grey_exit5, gated(spr_greydoor, leave_prompt, open, onward(snd_door)));
    catalog.define(Kind::cut_marker, marker());
    catalog.define(Kind::grey_exirt4, gated(spr_greydoor, leave_prompt, open, [](Self& self) {
                       World& world = self.world();
                       world.play(snd_door);
                       // There are three outcomes: without a cut_marker the player goes straight
                       // to the warehouse, with one the first use creates static_, and while
                       // static_ exists a further use only plays the sound.
                       if (!world.exists(Kind::cut_marker)) {
                           world.go_to(rm_chapter17warehouse3);
                       } else if (!world.exists(Kind::static_)) {
                           // One cut, however often E is pressed during it.
                           world.create(Kind::static_);
                       }
                   }));
}

void define_barn(Catalog& catalog) {
    catalog
        .define(Kind::barn_door2, gated(spr_barn_door, enter_prompt, is(Var::dia, 1),
                                        [](Self& self) {
                                            // Withdraws the offer, since the condition wants 1.
                                            // Otherwise each further press would create another
                                            // daddia5.
                                            self[Var::dia] = 0;
                                            self.world().create(Kind::daddia5);
                                        }))
        .with(starts_with(Var::dia, 1));

    // One gap in the planks, from outside and from inside.
    catalog.define(Kind::hole, plain(spr_hole, depths::door))
        .with(usable(enter_prompt, gone(Kind::board), to(rm_chapter15home, snd_stairs)));
    // The window need not be destroyed for this to open: once it has become barn_window_spent
    // below, no barn_window3 is left and the condition holds.
    catalog.define(Kind::hole2, plain(spr_hole, depths::door))
        .with(usable(leave_prompt, gone(Kind::barn_window3), to(rm_chapter15woods3, snd_stairs)));

    // The father looks out at the gang's arrival, and the story comes back here when he has seen it.
    catalog.define(Kind::barn_window3, doorway(spr_barn_window))
        .on_timer(timers::barn_window3_open, [](Self& self) { self[Var::dia] = 1; })
        .with(usable(standard_prompt("查看"), is(Var::dia, 1),
                     [](Self& self) {
                         self.world().stop(snd_car_arrive);
                         self.world().go_to(rm_chapter15divir);
                     }))
        .on_room_start([](Self& self) {
            World& world = self.world();
            // The single divir_change tells the return from the scene apart from an ordinary start
            // of the room. Without it the window stays as it is and waits for its timer to set
            // `dia` to 1.
            if (!world.exactly_one(Kind::divir_change)) return;
            world.destroy(Kind::rural_ambiance);
            world.create(Kind::daddia8);
            self.become_without_creation(Kind::barn_window_spent);
            // The mark is removed once it has been acted on, so that it cannot be taken for
            // another return.
            world.destroy(Kind::divir_change);
        });
    // Looks the same as barn_window3 but has no usable trait, so it offers nothing.
    catalog.define(Kind::barn_window_spent, doorway(spr_barn_window));
}

/// The boy's television game.
void define_console(Catalog& catalog) {
    catalog.define(Kind::console, prop(spr_console, wall_shadow))
        .with(device(raised_prompt("游玩"), is(Var::使用, 1), [](Self& self) {
            // Ends the offer and the highlight together, as device ties both to this value. The
            // plain frame is set at once and does not wait for a later step.
            self[Var::使用] = 0;
            self.hold(plain_frame);
            self.world().play(snd_arc_start);
            self.world().go_to(rm_chapter18arcade);
        }));
}

}  // namespace

// Each kind is defined in just one of these groups, so a new exit belongs in the group whose sort
// of gate it has.
void define_gated_exits(Catalog& catalog) {
    define_task_gates(catalog);
    define_key_gates(catalog);
    define_form_gates(catalog);
    define_shown_gates(catalog);
    define_barn(catalog);
    define_console(catalog);
}

}  // namespace mossbay
