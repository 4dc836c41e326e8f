// The videotape cards: the one that opens the game, and the twenty that open its acts.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"
#include "flow/progress.hpp"

namespace mossbay {
namespace {

// A card built on tape_card has slots 0 and 2 taken already. The intro and the act cards add their
// own timers in 1 and 3, so a further timer on a card needs another slot.
constexpr Timer lift_blank{0};
constexpr Timer mistrack{2};
constexpr Colour grey{72, 72, 72};

/// Two seconds of blank tape, and then the picture with its "play" sign.
Behaviour tape_card() {
    return tracking_lines(mistrack, 10)
        .depth(depths::card)
        .on_create([](Self& self) { self.world().play(snd_vhs); })
        .with(after(lift_blank, 60, [](Self& self) {
            // draw_card covers the whole card in black until this is 1.
            self[Var::vhs] = 1;
            self.world().create(Kind::play);
        }));
}

// With only a title given, the defaults make the face of an act card: white on grey over the act
// backdrop. The title must outlive the card, since it is merely viewed; here the titles are string
// literals.
struct CardFace {
    std::string_view title;
    Sprite background = spr_act_card;
    Colour ink = colours::white;
    Colour shadow = grey;
};

/// Where the lines of a title start. The act card's backdrop has a cut across it, with the first line
/// above and the rest below; the title card keeps its lines together.
constexpr double title_top = 96;
constexpr double above_cut = 76;
constexpr double below_cut = 130;

// Paints from back to front: backdrop, lettering, overlay, and the blank tape over all of it.
void draw_card(const Self& self, Painter& painter, const CardFace& face) {
    const auto shivering = [&](std::string_view lines, double top) {
        // The shadow goes first, two pixels left and down, so that the ink lands on top. Each of
        // the two draws its own jitter, so they shake apart from one another instead of moving as
        // one block.
        for (const auto& [offset, colour] : {std::pair{Point{-2, 2}, face.shadow}, {Point{0, 0}, face.ink}}) {
            const Point jitter{painter.random(1), painter.random(1)};
            painter.text(lines, in_view(self, Point{256, top} + offset + jitter),
                         {.font = Font::title, .colour = colour, .centred = true});
        }
    };
    painter.fill(face.background, painter.clock());
    if (face.background == spr_act_card) {
        // The first '#' parts the line above the cut from those below. "第十幕#录像带谋杀了#广播明星" puts
        // "第十幕" at 76 and the other two lines, their own '#' still between them, at 130. A title
        // without '#' goes whole above the cut, and nothing is drawn below.
        const std::size_t first_line_end = face.title.find('#');
        shivering(face.title.substr(0, first_line_end), above_cut);
        if (first_line_end != std::string_view::npos)
            shivering(face.title.substr(first_line_end + 1), below_cut);
    } else {
        shivering(face.title, title_top);
    }
    painter.fill(spr_act_card_overlay, painter.clock());
    if (self[Var::vhs] == 0) painter.fill(spr_black);
}

/// The recorder's sign: "play" on frame 0, and after a click frame 1.
void define_play_sign(Catalog& catalog) {
    // The sign is created 60 steps into a card and clicks 80 steps later, at about step 140. On an
    // act card, which ends at 200, frame 1 is thus seen for some 60 steps.
    static constexpr Timer click{0};
    catalog.define(Kind::play, starts_on_frame(0))
        .sprite(spr_play)
        .depth(depths::card - 1)
        .with(after(click, 80,
                    [](Self& self) {
                        self.world().play(snd_tape);
                        self.hold(1);
                    }))
        .on_end_step([](Self& self) {
            // Placed anew at the end of each step, in the view's coordinates, so the sign trembles
            // in its corner and stays there if the camera moves.
            self.jump_to(in_view(self, {32 + self.world().random(1), 196 + self.world().random(1)}));
        });
}

// Shows two faces on one card: the maker's for the first 170 steps, blank tape included, then the
// title for 200 more. At about step 370 the static takes over.
void define_intro(Catalog& catalog) {
    static constexpr Timer show_title{1};
    static constexpr Timer cut{3};
    static constexpr CardFace maker{.title = "TINDERVALE#PRESENTS"};
    static constexpr CardFace title{"《青苔湾凶案2》#余烬未冷", spr_title_card, colours::red, colours::black};
    catalog.define(Kind::intro, tape_card())
        .with(starts_with(Var::text, 1))
        .with(after(show_title, 170,
                    [](Self& self) {
                        // The drawing picks its face by this value, so picture and music change
                        // together.
                        self[Var::text] = 2;
                        self.world().play(msc_tindervale);
                        self.set_timer(cut, 200);
                    }))
        .on_timer(cut, creates(Kind::static_))
        .on_draw([](const Self& self, Painter& painter) {
            draw_card(self, painter, self[Var::text] == 1 ? maker : title);
        });
}

/// Someone who waits for the card to end, and then opens the act's first scene.
struct Cue {
    // The timer belongs to the figure, not to the card. It is set on the figures that exist when
    // the card goes, and what then happens is up to the figure's own handler for it.
    Kind figure;
    Timer timer;
    int steps;
};

// What sets one act's card apart from another's. act_card turns each row into a behaviour, so a
// new act needs a row and a flag, not new code.
struct Act {
    Kind card;
    std::string_view title;
    // Created in this order when the card's time is up. A kind may be listed more than once, and
    // one instance is made for each entry.
    std::vector<Kind> starts;  ///< Music first; each rainer makes the rain denser.
    std::optional<Cue> cue;
    bool pans = false;      ///< The camera sets off across the room.
    bool snapshot = false;  ///< The chapter select resumes the act from a snapshot.
};

// The place in this list is the act's number, which picks its unlock flag and the name of its
// snapshot. Moving or inserting a row renumbers those after it.
std::vector<Act> acts() {
    using enum Kind;
    const auto father_speaks = [](int steps) { return Cue{dadsit2, timers::dadsit2_monologue, steps}; };
    const Cue jock_speaks{jock1, timers::jock1_speak, 60};
    return {
        {.card = act1, .title = "第一幕#好人……", .starts = {msc_vice_holder}},
        {.card = act2,
         .title = "第二幕#……坏人……",
         .starts = {stage_music, somewhere},
         .pans = true,
         .snapshot = true},
        {.card = act3, .title = "第三幕#……和丑人", .starts = {rural_ambiance}, .cue = father_speaks(120)},
        {.card = act4, .title = "第四幕#电闪雷鸣", .starts = {stage_music, rainer}, .pans = true},
        {.card = act5, .title = "第五幕#重操旧业", .starts = {msc_vice_holder, rainer, rainer}},
        {.card = act6, .title = "第六幕#博物馆惊魂", .starts = {stage_music}, .pans = true},
        {.card = act7,
         .title = "第七幕#跳舞吧，猴子",
         .starts = {stage_music_dad, shotgun_ui},
         .cue = father_speaks(200)},
        {.card = act8, .title = "第八幕#很高兴见刀你", .starts = {stage_music}, .pans = true},
        {.card = act9, .title = "第九幕#虐杀后的早晨", .starts = {msc_vice_holder, rainer, rainer}},
        {.card = act10,
         .title = "第十幕#录像带谋杀了#广播明星",
         .starts = {stage_music, rainer},
         .pans = true},
        {.card = act11,
         .title = "第十一幕#削肾客的救赎",
         .starts = {rural_ambiance},
         .cue = Cue{dadsit, timers::dadsit_monologue, 100}},
        {.card = act12,
         .title = "第十二幕#神父请原谅我#犯下剥皮之罪",
         .starts = {stage_music},
         .pans = true,
         .snapshot = true},
        {.card = act13, .title = "第十三幕#逃离山丘", .starts = {msc_vice_holder}},
        {.card = act14,
         .title = "第十四幕#郁蓝星期一",
         .starts = {stage_music},
         .cue = Cue{cop_npc2, timers::cop_npc2_speak, 50},
         .pans = true,
         .snapshot = true},
        {.card = act15,
         .title = "第十五幕#约翰造的房子",
         .starts = {rural_ambiance, shotgun_ui},
         .cue = father_speaks(120),
         .snapshot = true},
        {.card = act16,
         .title = "第十六幕#重回正轨",
         .starts = {stage_music, rainer},
         .cue = jock_speaks,
         .pans = true},
        {.card = act17,
         .title = "第十七幕#好警察，坏警察",
         .starts = {msc_vice_holder, rainer, rainer, time},
         .snapshot = true},
        {.card = act18,
         .title = "第十八幕#重温旧梦",
         .starts = {stage_music},
         .cue = jock_speaks,
         .pans = true,
         .snapshot = true},
        {.card = act19,
         .title = "第十九幕#丧钟为谁而鸣",
         .starts = {stage_music_dad, time2, rainer, rainer, rainer, rainer},
         .cue = father_speaks(120)},
        {.card = act20, .title = "第二十幕#圣父、圣子#和善灵", .starts = {msc_games_holder, time3}},
    };
}

// The card's end comes in two parts. The timer creates the act's instances and destroys the card;
// the handler for its destruction then wakes the scene. The handlers copy what they need from the
// act, because the list it comes from is gone once the kinds are defined.
Behaviour act_card(int number, const Act& act) {
    static constexpr Timer finish{1};
    static constexpr Timer write_snapshot{3};
    Behaviour card = tape_card();
    card.on_create([=](Self& self) { unlock_act(self.world(), number); })
        .on_draw(
            [title = act.title](const Self& self, Painter& painter) { draw_card(self, painter, {title}); })
        .with(after(finish, 200,
                    [starts = act.starts](Self& self) {
                        for (const Kind kind : starts) self.world().create(kind);
                        self.destroy();
                    }))
        .on_destroy([cue = act.cue, pans = act.pans](Self& self) {
            World& world = self.world();
            // A pan sets the camera moving only now, so the room holds still behind the card.
            if (pans) world.all(Kind::camera).set_hspeed(1);
            if (cue) world.all(cue->figure).set_timer(cue->timer, cue->steps);
            // The sign and the tape's noise were started by the card but do not end with it, so
            // they are cleared here.
            world.destroy(Kind::play);
            world.stop(snd_vhs);
            world.create(Kind::fade_in);
            // act_save waits five steps before it writes the checkpoint, by which time the card
            // has gone and the act's music and rain exist.
            world.create(Kind::act_save);
        });
    if (act.snapshot)
        card.with(after(write_snapshot, 5, [=](Self& self) { self.world().save(chapter_snapshot(number)); }));
    return card;
}

}  // namespace

void define_title_cards(Catalog& catalog) {
    define_play_sign(catalog);
    define_intro(catalog);
    int number = 0;
    // Counted up before use, so the first row becomes act 1, as flag_of expects.
    for (const Act& act : acts()) catalog.define(act.card, act_card(++number, act));
}

}  // namespace mossbay
