/*
 * Steps the leading characters through walking, idling, carrying, striking, aiming, struggling and
 * dying, and checks both the world and the pictures drawn. The fixture is itself a stage, so the
 * tests use its world, keys and screen directly and put people down with place(). A form changes
 * its kind in place as a scene goes on, so a reference taken early can later show another kind. In
 * the choking tests start_choking() has to come before shoot_at_choker(), which arms the cop that
 * the first one leaves standing.
 */
#include <optional>

#include "support/stage.hpp"

namespace mossbay {
namespace {

/// Everything has the same box here, so that the tests do not depend on the pictures.
class Player : public testing::Test, public Stage {
protected:
    // Everyone shares the line y 168, and a box reaches 10 to either side, so two of them overlap
    // when their x differ by less than 20: at 100 and 115 they do, at 100 and 130 they stand 10
    // apart.
    Instance& place(Kind kind, double x) {
        Instance& thing = world.create(kind, {x, 168});
        thing.area = {-10, -30, 10, 40};
        return thing;
    }

    // Each press takes a step, so a number of presses is a length of time as well.
    void press_times(int presses) {
        for (int i = 0; i < presses; ++i) press(Key::e);
    }

    /// Raises the crossbow and fires at the killer, who has the father by the throat.
    void shoot_at_choker(Point crosshair) {
        // Needs a Kind::cop in the world; after a miss he has to be back in that form before this
        // can be called again.
        world.all(Kind::cop).become(Kind::copaim);
        // The box is so wide that even a crosshair at {250, 0} covers a killer at 320, so a miss
        // comes from the line of the bolt and not from an empty crosshair.
        world.create(Kind::crosshair2, crosshair).area = {-200, -200, 200, 200};
        press(Key::e);
        // The bolts are there to be given a box only after the press that fires them.
        for (Instance& bolt : world.all(Kind::bolt)) bolt.area = {-8, -2, 8, 2};
    }

    void start_choking() {
        world.create(Kind::bolts_ui);
        place(Kind::copafk, 100);
        place(Kind::dadaim17, 300);
        place(Kind::clownchoke, 320);
        run(45);
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // to its own checks.
        ASSERT_TRUE(world.exists(Kind::dadchoke));
        ASSERT_TRUE(world.exactly_one(Kind::playerpar));
    }
};

TEST_F(Player, WalksInWholeStridesUpToAWallAndNotUnderALock) {
    Instance& killer = place(Kind::clown, 100);
    place(Kind::solid_block, 142);
    // A stride is 4, as the 5 steps from 120 back to 100 show further down. The wall's box begins
    // at 132, and at 120 his own ends at 130; one more stride would end at 134, inside it, so he
    // stops 2 short although the key is held for longer.
    hold(Key::right, 20);
    EXPECT_EQ(killer.x, 120);
    EXPECT_TRUE(killer.shows(spr_clown));

    lock_player(world);
    // The lock has to hold back the turn and the pause as well as the walk, hence the checks on
    // flipped and on Kind::pause.
    hold(Key::left, 5);
    press(Key::escape);
    EXPECT_EQ(killer.x, 120);
    EXPECT_FALSE(killer.flipped);
    EXPECT_FALSE(world.exists(Kind::pause));

    release_player(world);
    hold(Key::left, 5);
    EXPECT_EQ(killer.x, 100);
    EXPECT_TRUE(killer.flipped);
}

TEST_F(Player, IdlesAfterTenSecondsUntilTheNextStride) {
    Instance& father = place(Kind::dad, 100);
    // Ten seconds are 300 steps, 30 to the second, so the idle picture is due on the step after
    // these.
    run(300);
    EXPECT_TRUE(father.shows(spr_dad));
    run();
    EXPECT_TRUE(father.shows(spr_dadidle));
    hold(Key::right, 1);
    run(10);
    EXPECT_TRUE(father.shows(spr_dad));
}

TEST_F(Player, TheKillerHasInHandTheWeaponThatTheHudShows) {
    // One row for each weapon: the form that carries it, the icon that puts it in his hand, and
    // the pictures expected. An idle of Sprite::none skips the wait for an idle picture.
    struct Carried {
        Kind form;
        Kind icon;
        Sprite plain;
        Sprite standing;
        Sprite walking;
        Sprite idle;
    };
    const Carried weapons[] = {
        {Kind::clown, Kind::hammer_ui, spr_clown, spr_clown_mallet, spr_clownw_mallet, spr_clownidle_mallet},
        {Kind::clown, Kind::piers_ui, spr_clown, spr_clown_pliers, spr_clownw_pliers, spr_clownidle_pliers},
        {Kind::clown, Kind::mace_ui, spr_clown, spr_clown_mace, spr_clownw_mace, spr_clownidle_mace},
        {Kind::clown, Kind::crucifix_ui, spr_clown, spr_clown_crucifix, spr_clownw_crucifix,
         spr_clownidle_crucifix},
        {Kind::clown, Kind::cuffs_ui, spr_clown, spr_clown_handcuffs, spr_clownw_handcuffs,
         spr_clownidle_handcuffs},
        {Kind::clown_suit, Kind::cknife_ui, spr_clown_suit, spr_clown_suit_knife, spr_clown_suitw_knife,
         Sprite::none},
        {Kind::clown2, Kind::drill_ui, spr_clown2, spr_clown2_drill, spr_clown2w_drill, Sprite::none},
    };
    // Looks at what was drawn, so that a weapon laid over the bare-handed man is told from an
    // armed picture that takes his place: standing armed, he must not be drawn plain as well.
    const auto drawn = [&](Sprite sprite) {
        return std::ranges::count(screen().pictures, sprite, &Recorder::Picture::sprite) > 0;
    };
    Keys walking;
    walking.held.set(index_of(Key::right));
    for (const Carried& weapon : weapons) {
        const std::string name(game_catalog().name(weapon.icon));
        place(weapon.form, 100);
        world.create(weapon.icon);
        run();
        EXPECT_TRUE(drawn(weapon.standing) && !drawn(weapon.plain)) << name;
        // The screen is read straight after a step with the key down, before a step without it can
        // end the stride.
        world.step(walking);
        EXPECT_TRUE(drawn(weapon.walking)) << name;
        if (weapon.idle != Sprite::none) {
            // Longer than the 300 steps after which a man left alone goes idle.
            run(320);
            EXPECT_TRUE(drawn(weapon.idle)) << name;
        }
        world.destroy(weapon.icon);
        // One stride takes him out of the idle picture, so that the plain one can be seen now that
        // the icon is gone.
        hold(Key::left, 1);
        run(2);
        EXPECT_TRUE(drawn(weapon.plain)) << name << " once used up";
        // The next row puts down a man of its own, and a second one would be drawn beside him.
        world.destroy(weapon.form);
    }
}

TEST_F(Player, ASnapshotTakenInMidStrideDoesNotWalkOnTheSpot) {
    place(Kind::cop, 100);
    Keys walking;
    walking.held.set(index_of(Key::right));
    world.step(walking);
    const Snapshot mid_stride = world.snapshot();
    world.restore(mid_stride);
    ASSERT_TRUE(world.shows(Kind::cop, spr_copw));
    // No key is held after the restore, so whatever ends a stride has to come through the snapshot
    // with the walking picture, or he would stay in it.
    run(2);
    EXPECT_TRUE(world.shows(Kind::cop, spr_cop));
}

TEST_F(Player, TheMaceTakesNineSwingsThirtyStepsApart) {
    const Instance& guard = place(Kind::guard_die, 130);
    const Instance& killer = place(Kind::clown_mace, 100);
    // With a first swing on press 20 and 30 steps between swings, the second falls on 50 and the
    // ninth on 260. So 19 presses give none and 49 give one, while 349 would leave time for
    // eleven: the nine heard are the mace's limit and not the clock's.
    press_times(19);
    EXPECT_EQ(heard(snd_swing), 0);
    press_times(30);
    EXPECT_EQ(heard(snd_swing), 1);
    press_times(300);
    EXPECT_EQ(heard(snd_swing), 9);
    ASSERT_EQ(world.count(Kind::flashlight2), 1);
    // The dropped torch shines on the floor behind the two men, not through them.
    EXPECT_GT(world.first(Kind::flashlight2)->depth, std::max(guard.depth, killer.depth));
}

TEST_F(Player, TheMaceChopsDownAtTheGuardOnceHeIsFelled) {
    const Instance& guard = place(Kind::guard_die, 130);
    place(Kind::clown_mace, 100);
    const auto drawn = [&](std::initializer_list<Sprite> sprites) {
        return std::ranges::any_of(screen().pictures, [&](const Recorder::Picture& picture) {
            return std::ranges::find(sprites, picture.sprite) != sprites.end();
        });
    };
    bool chopped_down = false;
    for (int step = 0; step < 320; ++step) {
        press(Key::e);
        if (!guard.shows(spr_guarddie)) continue;
        // From frame 7 on the guard counts as down, and the low pictures must be the ones drawn
        // from then on, the high ones before.
        const bool felled = guard.frame >= 7;
        const bool low = drawn({spr_clownmace_low, spr_clownmace2_low});
        const bool high = drawn({spr_clownmace, spr_clownmace2});
        // Steps on which no swing is drawn say nothing about its height and are passed over.
        if (low || high) {
            EXPECT_EQ(low, felled) << "guard's frame " << guard.frame;
        }
        chopped_down = chopped_down || low;
    }
    // The checks in the loop are conditional and would pass if no low swing came, so one has to
    // have been seen.
    EXPECT_TRUE(chopped_down);
}

TEST_F(Player, TheCuffsTakeFiftyOnePressesAndAPauseLosesNone) {
    Instance& killer = place(Kind::clown_cuff, 100);
    run(20);
    press_times(30);
    run(50);
    // The 30 presses before the pause and the last 21 make up the fifty-one. The 19 straight after
    // the pause are not counted, and hp has to stand at 40 through them, neither lowered nor set
    // back.
    press_times(19);
    EXPECT_EQ(killer[Var::hp], 40);
    press_times(20);
    EXPECT_EQ(killer.kind, Kind::clown_cuff);
    press(Key::e);
    EXPECT_EQ(killer.kind, Kind::clown);
}

TEST_F(Player, AnAimFormFiresOnceAndOnlyWhenArmed) {
    const Instance& shells = world.create(Kind::shells_ui);
    place(Kind::thug, 130);
    place(Kind::dadaim, 100);
    press_times(19);
    EXPECT_EQ(shells[Var::shells], 6);
    // This makes 24 presses in all. One of these five fires, and the rest must not cost a second
    // shell.
    press_times(5);
    EXPECT_EQ(shells[Var::shells], 5);
    EXPECT_TRUE(world.shows(Kind::thug, spr_thugdead));
    EXPECT_EQ(world.count(Kind::thughead), 1);
}

TEST_F(Player, AChoiceMadeAgainReplacesTheOldOne) {
    // For dadaim2 the key f leaves the memory and e clears it, and for dadaim3 it is the other way
    // round.
    const struct {
        Kind form;
        Key key;
        Kind memory;
        int left;
    } cases[] = {{Kind::dadaim2, Key::f, Kind::boss_save, 1},
                 {Kind::dadaim2, Key::e, Kind::boss_save, 0},
                 {Kind::dadaim3, Key::e, Kind::bouncer_save, 1},
                 {Kind::dadaim3, Key::f, Kind::bouncer_save, 0}};
    for (const auto& choice : cases) {
        // An old memory is there before the choice, so a choice that leaves one has to replace it
        // and not add a second. The second row also finds the one left by the first, and has to
        // clear both.
        world.create(choice.memory);
        Instance& father = place(choice.form, 100);
        // Cuts the wait short, so that the form takes a key at once.
        father.set_timer(timers::scene_form_arm, 1);
        press(choice.key);
        // The other key comes too late and must not undo the choice.
        press(choice.key == Key::e ? Key::f : Key::e);
        EXPECT_EQ(world.count(choice.memory), choice.left);
        father.destroy();
    }
}

TEST_F(Player, TheBraceIsWonByThirtyPressesAndLostByTwentyNine) {
    for (const int presses : {30, 29}) {
        Instance& father = place(Kind::dad_brace, 100);
        // At 15 from the father the boxes overlap, and run and the attack picture put the attacker
        // in the middle of his blow without his having to walk up.
        Instance& attacker = place(Kind::mob2, 115);
        attacker[Var::run] = 1;
        attacker.show(spr_mob2_attack);
        world.destroy(Kind::killview);
        run(52);
        press_times(presses);
        run(150);
        // Both checks run in both rounds: 30 presses must give a father on his feet and no dead
        // picture, 29 the reverse.
        EXPECT_EQ(father.kind == Kind::dad, presses == 30);
        EXPECT_EQ(father.shows(spr_dad_dead), presses == 29);
        father.destroy();
        attacker.destroy();
    }
}

TEST_F(Player, OnHisFeetTheLeadIsInFrontWhateverDepthHeRoseFrom) {
    for (const Kind walking : {Kind::clown, Kind::cop, Kind::copgun, Kind::dad, Kind::dadjail}) {
        // As the father sits in his cell, behind its gate and the men in the block.
        Instance& seated = place(Kind::dadsit4, 100);
        // A depth that a seated man may have had, which become() must not carry over to the
        // walking form.
        seated.depth = 6;
        const Instance& inmate = place(Kind::prisoner7, 110);
        seated.become(walking);
        run();
        EXPECT_EQ(seated.depth, depths::player) << index_of(walking);

        const std::vector<Recorder::Picture> drawn = screen().pictures;
        // Gives the place of the sprite's last picture, counted from 1, and 0 if it was not drawn:
        // the fifth of ten gives 5. Later pictures cover earlier ones, so the larger number is in
        // front.
        const auto last_of = [&](Sprite sprite) {
            return drawn.rend() -
                   std::ranges::find(drawn.rbegin(), drawn.rend(), sprite, &Recorder::Picture::sprite);
        };
        EXPECT_GT(last_of(seated.sprite), last_of(inmate.sprite)) << index_of(walking);
        // The parent kind takes away the lead whichever form this round gave him.
        world.destroy({Kind::playerpar, Kind::prisoner7});
    }
}

TEST_F(Player, AManSetAtArmsLengthByAStabIsSeenSteppingThere) {
    const Instance& father = place(Kind::dadknife, 100);
    Instance& attacker = place(Kind::prisoner9, 124);
    attacker.show(spr_prisoner9run);
    run();
    press(Key::e);
    ASSERT_EQ(attacker.x, 150);

    // The distance between two pictures, which does not change when the view moves.
    const auto gap_on_screen = [&] {
        double father_at = 0;
        double attacker_at = 0;
        for (const Recorder::Picture& picture : screen().pictures) {
            if (picture.sprite == father.sprite) father_at = picture.at.x;
            if (picture.sprite == attacker.sprite) attacker_at = picture.at.x;
        }
        return attacker_at - father_at;
    };
    // The stab moves the attacker from 124 to 150 at once, a gap of 24 becoming 50, but his
    // picture has to follow in steps of 6 at most. Those 26 take at least five steps, and the
    // tenth reading must be 50.
    double gap = 24;
    EXPECT_LT(gap_on_screen(), 50);
    for (int step = 0; step < 10; ++step) {
        const double seen = gap_on_screen();
        EXPECT_LE(std::abs(seen - gap), 6) << step;
        gap = seen;
        run();
        EXPECT_EQ(attacker.x, 150);
    }
    EXPECT_EQ(gap, 50);
}

TEST_F(Player, TheRiotShieldIsHeldOutInFrontFromTheFrameItIsTakenUp) {
    const Instance& father = place(Kind::dadknock, 100);
    while (!world.exists(Kind::shield_item)) run();
    for (int step = 0; step < 5; ++step) {
        // An empty value means that the picture was not drawn, which a plain 0 would confuse with
        // one drawn at x 0.
        std::optional<double> father_at;
        std::optional<double> shield_at;
        for (const Recorder::Picture& picture : screen().pictures) {
            if (picture.sprite == father.sprite) father_at = picture.at.x;
            if (picture.sprite == spr_shield_item) shield_at = picture.at.x;
        }
        ASSERT_TRUE(father_at && shield_at) << step;
        EXPECT_EQ(*shield_at - *father_at, 18) << step;
        run();
    }
}

TEST_F(Player, OutOfTheYardTheFatherStillHoldsOutTheShieldThatTheHudShows) {
    const Instance& father = place(Kind::dadjail, 100);
    const auto shields_drawn = [&] {
        // Holds an entry for each shield drawn, as its distance from the father, so comparing with
        // a list of one also rules out a second shield. Faint pictures are left out.
        std::vector<double> reach;
        for (const Recorder::Picture& picture : screen().pictures) {
            if (picture.sprite == spr_shield_item && picture.style.alpha > 0.5)
                reach.push_back(picture.at.x - father.x);
        }
        return reach;
    };
    world.create(Kind::shield_ui);
    run();
    EXPECT_EQ(shields_drawn(), std::vector<double>{18});
    hold(Key::left, 1);
    EXPECT_EQ(shields_drawn(), std::vector<double>{-18});
    world.destroy(Kind::shield_ui);
    run();
    EXPECT_TRUE(shields_drawn().empty());
}

TEST_F(Player, InPrisonTheFatherCarriesTheKnifeThatTheHudShows) {
    Instance& father = place(Kind::dadjail, 100);
    const auto drawn = [&](Sprite sprite) {
        return std::ranges::any_of(screen().pictures, [&](const Recorder::Picture& picture) {
            return picture.sprite == sprite && picture.style.alpha > 0.5;
        });
    };
    world.create(Kind::knife_ui);
    run();
    EXPECT_TRUE(drawn(spr_dadjail_knife));
    // Set without a step, so the knife has to be matched to his picture when the screen is drawn.
    father.show(spr_dadjailw);
    EXPECT_TRUE(drawn(spr_dadjailw_knife));
    EXPECT_FALSE(drawn(spr_dadjailw));
    world.destroy(Kind::knife_ui);
    run();
    EXPECT_FALSE(drawn(spr_dadjail_knife) || drawn(spr_dadjailw_knife));
}

TEST_F(Player, APatrolSeesOnlyWhatIsAheadInRangeAndUnhidden) {
    Instance& killer = place(Kind::clown, 470);
    const Instance& patrol = place(Kind::dad_patrol, 500);
    place(Kind::hidepar, 560);
    // In turn these are behind the patrol, at the hiding place and too far ahead. The range ends
    // between 669, where he is caught below, and 670.
    for (const double unseen : {470, 560, 670}) {
        killer.x = unseen;
        run();
        EXPECT_EQ(patrol[Var::patrol], 1) << unseen;
    }
    killer.x = 669;
    run(31);
    EXPECT_EQ(killer.kind, Kind::clowndie);
}

TEST_F(Player, AMissedBoltRearmsTheChokerAndAHitSavesTheFather) {
    start_choking();
    shoot_at_choker({250, 0});
    run(30);
    // The miss has to turn the aiming form back into a cop, or the second shot would find nobody
    // to arm.
    EXPECT_TRUE(world.exists(Kind::cop));
    EXPECT_EQ(world.view(1).follows, Kind::playerpar);
    shoot_at_choker({316, 168});
    for (int step = 0; step < 40 && !world.exists(Kind::stuck_bolt); ++step) run();
    // The bolt sticks in the killer and goes off with him, not left hanging in the air.
    const Instance* bolt = world.first(Kind::stuck_bolt);
    const Instance* killer = world.first(Kind::clownchoke);
    ASSERT_TRUE(bolt != nullptr && killer != nullptr);
    const double in_him = bolt->x - killer->x;
    run(5);
    EXPECT_DOUBLE_EQ(bolt->x - killer->x, in_him);
    run(200);
    EXPECT_FALSE(world.exists(Kind::stuck_bolt));
    EXPECT_TRUE(world.has(Kind::bolts_ui, Var::shells, 8));
    EXPECT_TRUE(world.exists(Kind::dadafk));
    EXPECT_TRUE(world.exists(Kind::cop));
    EXPECT_FALSE(world.exists(Kind::clownchoke));
}

TEST_F(Player, TheCrossbowIsRaisedAndLoweredHoweverFarTheDetectiveHasGone) {
    world.create(Kind::bow_ui);
    Instance& detective = place(Kind::cop, 100);
    // The first two lie beyond a 32-bit integer and the last beyond the built-in integer types,
    // where converting a double is undefined, so raising the bow must not depend on such a
    // conversion.
    for (const double far : {-3e9, 3e9, 1e300}) {
        detective.x = far;
        press(Key::q);
        run(25);
        EXPECT_TRUE(world.exists(Kind::crosshair2)) << far;
        press(Key::q);
        run(2);
        EXPECT_FALSE(world.exists(Kind::crosshair2)) << far;
        EXPECT_EQ(detective.kind, Kind::cop);
    }
}

TEST_F(Player, LeftAloneTheChokedFatherDies) {
    start_choking();
    // The same scene without a shot: the father's death must still leave one player in the world,
    // not none or two.
    run(160);
    EXPECT_TRUE(world.exists(Kind::daddie));
    EXPECT_TRUE(world.exactly_one(Kind::playerpar));
}

}  // namespace
}  // namespace mossbay
