// The words painted into places and props stay readable, anywhere the story goes, either way: nothing
// stands over them (a prompt, an icon, a caption, a prop, a nearer layer of the place while the view
// stands still), their own picture paints nothing over them, they are shown crisp and large enough, and
// a still screen shows each run of them whole or not at all.

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "support/tour.hpp"

namespace mossbay {
namespace {

namespace fs = std::filesystem;

/// An overlap less than this many of the words' pixels high or wide only grazes the edge of a glyph: one
/// row or column is an outline touching it. The strokes of the fonts are a pixel wide and a pixel apart,
/// so two rows of a glyph are a whole stroke and its gap, and the small font's glyphs are only five high.
constexpr int least_hidden = 2;
/// A cover fainter than this, or a part of one, lets the words show through.
constexpr double least_opaque = .5;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    Rect meet(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

constexpr int screen_width = 512, screen_height = 288;
constexpr Rect screen{0, 0, screen_width, screen_height};

/// A picture that has stood where it is on the screen for this many steps is part of a still shot, to be
/// read, and no longer passing by.
constexpr int steps_to_stand_still = 30;
/// The small font's glyphs are so many pixels high, and nothing smaller can be read.
constexpr double smallest_glyph = 5;

/// The frames of a sheet, by what each pixel hides.
struct Opacity {
    int width = 0, height = 0;
    std::vector<std::vector<float>> frames;

    float at(int frame, int x, int y) const { return frames[frame][static_cast<std::size_t>(y) * width + x]; }
};

enum class Role : std::uint8_t { none, words, cover, words_and_cover };

bool bears_words(Role role) { return role == Role::words || role == Role::words_and_cover; }
bool covers(Role role) { return role == Role::cover || role == Role::words_and_cover; }

/// What the game lays over the picture on its own: prompts, the HUD and the captions.
bool is_laid_over(const std::string& name, const fs::path& file) {
    static const std::set<std::string> overlays{"spr_hud_hidden", "spr_icon_plate", "spr_alert"};
    return file.filename() == "captions.art" || name.starts_with("spr_prompt_") || overlays.contains(name);
}

/// Light and darkness fall on words without hiding them, and the shooting gallery's targets and the aim
/// that picks them off, like the people that the cut-outs are, pass in front of words as people do. So does
/// the riot shield, which the father holds out before him.
const std::set<std::string> neither_words_nor_cover{
    "spr_unlit_tent",  "spr_unlit_hold",    "spr_unlit_armoury",  "spr_warehouse_blackout", "spr_blacklight",
    "spr_pocketlight", "spr_cockpit_light", "spr_car_light_left", "spr_car_light_right",    "spr_bandit",
    "spr_bandit_die",  "spr_sheriff",       "spr_crosshair",      "spr_crosshair_lives",    "spr_cop_crawl",
    "spr_cop_crawlw",  "spr_lightning",     "spr_shield_item",
};

/// Tags are sprayed by hand, askew, in bold letters outlined, which read turned as they are.
const std::set<std::string, std::less<>> sprayed_askew{"spr_graffiti"};

/// The layers of a place that can bear words.
constexpr std::array<std::string_view, 4> layer_endings{"_sky", "_far", "", "_front"};

/// The planes of scenery that slide past behind a room or in front of it, as a place's layers do.
const std::set<fs::path> scenery_files{"woods.art", "town.art"};

struct Roles {
    std::map<Sprite, Role> roles;
    /// The layers of places and the planes of scenery, which move against each other only as the view
    /// scrolls.
    std::set<Sprite> scenery;
};

/// Places, scenery and props bear words; props, the foregrounds of places, scenery and what the game
/// lays over the picture cover them. People and effects (rain, sparks, blood) do neither.
Roles roles() {
    Roles found;
    const fs::path assets = fs::path(MOSSBAY_CODE_DIR) / ".." / "assets";
    for (const char* folder : {"places", "props", "screens", "effects"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".art") continue;
            const std::string_view from = folder;
            const bool scenery = scenery_files.contains(entry.path().filename());
            if (from == "effects" && !scenery) continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::istringstream words(line);
                std::string sort, name;
                words >> sort >> name;
                if ((sort != "place" && sort != "prop" && sort != "sprite") || !name.starts_with("spr_"))
                    continue;
                if (neither_words_nor_cover.contains(name)) continue;
                if (sort == "place") {
                    for (const std::string_view ending : layer_endings) {
                        const auto layer = id_of<Sprite>(name + std::string(ending));
                        found.roles[layer] = Role::words_and_cover;
                        found.scenery.insert(layer);
                    }
                } else if (scenery) {
                    found.roles[id_of<Sprite>(name)] = Role::words_and_cover;
                    found.scenery.insert(id_of<Sprite>(name));
                } else if (from == "screens") {
                    if (is_laid_over(name, entry.path())) found.roles[id_of<Sprite>(name)] = Role::cover;
                } else {
                    found.roles[id_of<Sprite>(name)] = Role::words_and_cover;
                }
            }
        }
    }
    return found;
}

/// A run of words as the baker laid it into its picture.
struct Run {
    Rect box;  ///< From the frame's top left.
    /// The picture's pixels to one of the font's, across and down.
    double across = 1, down = 1;
    double turned = 0;
    int size = 12;
    /// The glyph pixels that the picture itself paints over, and how many.
    Rect crossed;
    int crossed_pixels = 0;
    std::string text;
};

/// Each run of words, by sprite and frame.
std::map<std::pair<Sprite, int>, std::vector<Run>> painted_words() {
    std::map<std::pair<Sprite, int>, std::vector<Run>> words;
    std::ifstream in(fs::path(MOSSBAY_DATA_DIR) / "words.tsv");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        int frame = 0;
        Run run;
        Rect& box = run.box;
        Rect& crossed = run.crossed;
        fields >> name >> frame >> box.left >> box.top >> box.right >> box.bottom >> run.across >> run.down >>
            run.turned >> run.size >> crossed.left >> crossed.top >> crossed.right >> crossed.bottom >>
            run.crossed_pixels;
        fields.ignore(1);
        std::getline(fields, run.text);
        if (!fields && !fields.eof()) throw std::runtime_error("words.tsv has a broken row: " + line);
        words[{id_of<Sprite>(name), frame}].push_back(run);
    }
    return words;
}

Opacity opacity_of(const SpriteInfo& info) {
    const std::string file = std::string(MOSSBAY_DATA_DIR) + "/sprites/" + info.name + ".png";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) throw std::runtime_error("cannot read " + file);
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!sheet) throw std::runtime_error("cannot convert " + file);
    Opacity opacity{info.width, info.height, {}};
    const auto* bytes = static_cast<const std::uint8_t*>(sheet->pixels);
    for (int frame = 0; frame < info.frames; ++frame) {
        std::vector<float>& alpha = opacity.frames.emplace_back();
        const int left = frame % info.columns * info.width, top = frame / info.columns * info.height;
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x)
                alpha.push_back(bytes[(top + y) * sheet->pitch + (left + x) * 4 + 3] / 255.0f);
        }
    }
    SDL_FreeSurface(sheet);
    return opacity;
}

/// Where a picture's pixel lands on the screen, and back.
struct Placing {
    const SpriteInfo& info;
    const Recorder::Picture& picture;

    double scale() const { return picture.style.scale; }
    Rect on_screen(const Rect& pixels) const {
        const auto [x, y] = picture.at;
        const auto across = [&](int from, int to) {
            return picture.style.flipped ? std::pair{info.origin.x - to, info.origin.x - from}
                                         : std::pair{from - info.origin.x, to - info.origin.x};
        };
        const auto [left, right] = across(pixels.left, pixels.right);
        return {static_cast<int>(std::floor(x + left * scale())),
                static_cast<int>(std::floor(y + (pixels.top - info.origin.y) * scale())),
                static_cast<int>(std::ceil(x + right * scale())),
                static_cast<int>(std::ceil(y + (pixels.bottom - info.origin.y) * scale()))};
    }
    Rect whole() const { return on_screen({0, 0, info.width, info.height}); }
    /// The sheet's pixel under the middle of a screen pixel.
    std::pair<int, int> pixel_under(int screen_x, int screen_y) const {
        const int along = static_cast<int>(std::floor((screen_x + .5 - picture.at.x) / scale()));
        const int down = static_cast<int>(std::floor((screen_y + .5 - picture.at.y) / scale()));
        const int x = picture.style.flipped ? static_cast<int>(info.origin.x) - 1 - along
                                            : static_cast<int>(info.origin.x) + along;
        return {x, static_cast<int>(info.origin.y) + down};
    }
};

/// The kinds of fault in painted words.
enum class Fault : std::uint8_t {
    hidden,    ///< Another picture stands over them.
    layered,   ///< Scenery stands over them while the view stands still.
    crossed,   ///< Their own picture paints something over them.
    squeezed,  ///< They are shown at a scale that is not whole or not alike both ways, turned, or too small.
    cut,       ///< A still screen shows only part of them.
};

/// Where a fault was first seen, and for how long. `what` is what hides the words for the faults of
/// covering, and the words themselves for the others.
struct Finding {
    Fault fault{};
    std::string room, words, what;
    Rect box, seen, cover_box;
    std::int64_t first_step = 0;
    int frames = 0;
    double across = 1, down = 1, turned = 0;
};

/// Watches every frame of the story for painted words that cannot be read.
class WordsWatch : public walkthrough::Onlooker {
public:
    WordsWatch() : roles_(roles()), words_(painted_words()) {}

    void stepped(const World& world, const Keys& /*keys*/) override { look(world, false); }

    /// What moves is passing by, as people do, unless `all_at_rest`: only what has stayed where it was
    /// on the screen or in the room since the last look can hide words, and only what has stood still a
    /// while is part of a still shot.
    void look(const World& world, bool all_at_rest) {
        world.draw(screen_);
        note_places(world);
        all_at_rest_ = all_at_rest;
        const auto& pictures = screen_.pictures;
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const Recorder::Picture& bearer = pictures[index];
            if (!bears_words(role(bearer.sprite)) || !readable(bearer) || is_shadow(bearer)) continue;
            const auto found = words_.find({bearer.sprite, bearer.frame});
            if (found == words_.end()) continue;
            const Placing placed{world.assets().sprite(bearer.sprite), bearer};
            const bool passes_by = drifts(world, bearer.sprite);
            for (const Run& run : found->second) {
                const Rect box = placed.on_screen(run.box);
                const Rect shown = box.meet(screen);
                if (shown.empty()) continue;
                check_drawing(world, placed, run, box);
                if (!passes_by) {
                    if (!all_at_rest_ && still(bearer)) check_whole(world, placed, run, box);
                    for (std::size_t front = index + 1; front < pictures.size(); ++front)
                        check_cover(world, placed, run, shown, pictures[front]);
                }
            }
        }
    }

    std::vector<Finding> findings(Fault fault) const {
        std::vector<Finding> all;
        for (const auto& [key, finding] : findings_) {
            if (finding.fault == fault) all.push_back(finding);
        }
        std::ranges::sort(all, {}, &Finding::first_step);
        return all;
    }

private:
    using Spot = std::tuple<Sprite, int, int>;

    static const View& shown_view(const World& world) {
        const View* shown = &world.view(0);
        for (std::size_t number = 0; number < world.plan().views.size(); ++number) {
            if (world.view(number).visible) shown = &world.view(number);
        }
        return *shown;
    }

    void note_places(const World& world) {
        const View& view = shown_view(world);
        const double zoom = std::max(1.0, std::floor(screen_width / view.width));
        if (std::exchange(room_, world.room()) != world.room()) standing_.clear();
        last_on_screen_ = std::exchange(on_screen_, {});
        last_in_room_ = std::exchange(in_room_, {});
        std::map<Spot, int> standing;
        for (const Recorder::Picture& picture : screen_.pictures) {
            const auto [x, y] = picture.at;
            const Spot spot{picture.sprite, static_cast<int>(x), static_cast<int>(y)};
            on_screen_.insert(spot);
            in_room_.insert({picture.sprite, static_cast<int>(std::lround(x / zoom + std::floor(view.x))),
                             static_cast<int>(std::lround(y / zoom + std::floor(view.y)))});
            const auto before = standing_.find(spot);
            standing[spot] = before == standing_.end() ? 1 : before->second + 1;
        }
        standing_ = std::move(standing);
    }

    bool unmoved_on_screen(const Recorder::Picture& picture) const {
        return last_on_screen_.contains(
            {picture.sprite, static_cast<int>(picture.at.x), static_cast<int>(picture.at.y)});
    }

    bool unmoved_in_room(const World& world, const Recorder::Picture& picture) const {
        const View& view = shown_view(world);
        const double zoom = std::max(1.0, std::floor(screen_width / view.width));
        const auto [x, y] = picture.at;
        return last_in_room_.contains({picture.sprite,
                                       static_cast<int>(std::lround(x / zoom + std::floor(view.x))),
                                       static_cast<int>(std::lround(y / zoom + std::floor(view.y)))});
    }

    bool at_rest(const World& world, const Recorder::Picture& picture) const {
        return all_at_rest_ || unmoved_on_screen(picture) || unmoved_in_room(world, picture);
    }

    /// Whether the picture has stood where it is on the screen for a while. Walked along a room, where
    /// the player can stop anywhere, the view stands still wherever it does not scroll with him.
    bool still(const Recorder::Picture& picture) const {
        if (all_at_rest_) return unmoved_on_screen(picture);
        const auto found =
            standing_.find({picture.sprite, static_cast<int>(picture.at.x), static_cast<int>(picture.at.y)});
        return found != standing_.end() && found->second >= steps_to_stand_still;
    }

    /// Scenery stands against what lies behind it while the view stands still, or always, where neither
    /// moves in the room as the view scrolls.
    bool stand_together(const World& world, const Recorder::Picture& back,
                        const Recorder::Picture& front) const {
        return (still(back) && still(front)) ||
               (unmoved_in_room(world, back) && unmoved_in_room(world, front));
    }

    /// Scenery that drifts by, as past a moving car, passes behind whatever stands in front of it.
    static bool drifts(const World& world, Sprite sprite) {
        return std::ranges::any_of(world.plan().layers, [=](const Layer& layer) {
            return layer.sprite == sprite && layer.drift != 0;
        });
    }

    Role role(Sprite sprite) const {
        const auto found = roles_.roles.find(sprite);
        return found == roles_.roles.end() ? Role::none : found->second;
    }

    /// A shadow is a picture's shape in black, and shows none of its words.
    static bool is_shadow(const Recorder::Picture& picture) { return picture.style.tint == colours::black; }

    static bool readable(const Recorder::Picture& picture) {
        return picture.style.angle == 0 && picture.style.alpha >= least_opaque;
    }

    const Opacity& opacity(const SpriteInfo& info, Sprite sprite) {
        const auto found = opacities_.find(sprite);
        if (found != opacities_.end()) return found->second;
        return opacities_.emplace(sprite, opacity_of(info)).first->second;
    }

    Finding& note(Fault fault, const World& world, const Placing& bearer, const Run& run, std::string what) {
        const std::string room = world.assets().find_room(world.room())->name;
        Finding& found = findings_[{fault, room, bearer.info.name, what, run.box.left, run.box.top}];
        if (found.frames++ == 0) {
            found = {fault, room, bearer.info.name, std::move(what), run.box, {}, {}, world.steps(), 1};
        }
        return found;
    }

    /// What the picture itself paints over its words, and the scale at which they are shown.
    void check_drawing(const World& world, const Placing& bearer, const Run& run, const Rect& box) {
        if (run.crossed_pixels > 0) {
            const Rect crossed = bearer.on_screen(run.crossed);
            if (!crossed.meet(screen).empty())
                note(Fault::crossed, world, bearer, run, run.text).seen = crossed;
        }
        const double across = run.across * bearer.scale(), down = run.down * bearer.scale();
        const auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-3; };
        const bool askew = !whole(run.turned / 90) && !sprayed_askew.contains(bearer.info.name);
        if (!whole(across) || !whole(down) || std::abs(across - down) > 1e-3 || askew ||
            run.size * down < smallest_glyph - 1e-3) {
            Finding& found = note(Fault::squeezed, world, bearer, run, run.text);
            found.seen = box;
            found.across = across;
            found.down = down;
            found.turned = run.turned;
        }
    }

    /// A still shot shows a run of words whole, or none of it.
    void check_whole(const World& world, const Placing& bearer, const Run& run, const Rect& box) {
        const Rect shown = box.meet(screen);
        const double least = least_hidden * bearer.scale();
        if (box.width() - shown.width() < least && box.height() - shown.height() < least) return;
        Finding& found = note(Fault::cut, world, bearer, run, run.text);
        found.seen = shown;
        found.cover_box = box;
    }

    void check_cover(const World& world, const Placing& bearer, const Run& run, const Rect& shown,
                     const Recorder::Picture& front) {
        if (!readable(front) || !covers(role(front.sprite))) return;
        // Scenery moves against what lies behind it or in front of it only as the view scrolls, and then
        // passes by; and words wholly behind it are out of sight, as behind a wall.
        const bool scenery = roles_.scenery.contains(front.sprite);
        const Recorder::Picture& back = bearer.picture;
        const bool back_holds =
            !roles_.scenery.contains(back.sprite) || unmoved_in_room(world, back) || still(back);
        if (scenery ? !stand_together(world, back, front) : !at_rest(world, front) || !back_holds) return;
        const SpriteInfo& info = world.assets().sprite(front.sprite);
        const Placing cover{info, front};
        const Rect overlap = shown.meet(cover.whole());
        if (overlap.empty()) return;
        const Opacity& sheet = opacity(info, front.sprite);
        Rect hidden{overlap.right, overlap.bottom, overlap.left, overlap.top};
        std::int64_t hidden_pixels = 0;
        for (int y = overlap.top; y < overlap.bottom; ++y) {
            for (int x = overlap.left; x < overlap.right; ++x) {
                const auto [u, v] = cover.pixel_under(x, y);
                if (u < 0 || v < 0 || u >= info.width || v >= info.height) continue;
                if (sheet.at(front.frame, u, v) * front.style.alpha < least_opaque) continue;
                ++hidden_pixels;
                hidden = {std::min(hidden.left, x), std::min(hidden.top, y), std::max(hidden.right, x + 1),
                          std::max(hidden.bottom, y + 1)};
            }
        }
        const double least = least_hidden * bearer.scale();
        if (hidden.empty() || hidden.width() < least || hidden.height() < least) return;
        if (scenery && hidden_pixels == std::int64_t{shown.width()} * shown.height()) return;
        Finding& found = note(scenery ? Fault::layered : Fault::hidden, world, bearer, run, info.name);
        found.seen = hidden;
        found.cover_box = cover.whole();
    }

    Roles roles_;
    std::map<std::pair<Sprite, int>, std::vector<Run>> words_;
    std::map<Sprite, Opacity> opacities_;
    std::map<std::tuple<Fault, std::string, std::string, std::string, int, int>, Finding> findings_;
    Recorder screen_;
    bool all_at_rest_ = false;
    Room room_ = Room::none;
    std::set<Spot> on_screen_, in_room_, last_on_screen_, last_in_room_;
    /// How many steps each picture has stood where it is on the screen.
    std::map<Spot, int> standing_;
};

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.left << ',' << rect.top << ' ' << rect.width() << 'x' << rect.height();
}

std::string described(const std::vector<Finding>& findings) {
    std::ostringstream text;
    for (const Finding& found : findings) {
        text << found.room << ": ";
        switch (found.fault) {
            case Fault::hidden:
            case Fault::layered:
                text << found.what << " hides the words of " << found.words << " at " << found.box
                     << " (on the screen " << found.seen << " of them hidden by a picture at "
                     << found.cover_box.left << ',' << found.cover_box.top << ')';
                break;
            case Fault::crossed:
                text << found.words << " paints over its own words \"" << found.what << "\" at " << found.box
                     << " (on the screen at " << found.seen << ')';
                break;
            case Fault::squeezed:
                text << found.words << " shows its words \"" << found.what << "\" at " << found.box
                     << " with each of the font's pixels " << found.across << " by " << found.down
                     << " on the screen, turned " << found.turned << " degrees, at " << found.seen;
                break;
            case Fault::cut:
                text << found.words << " shows its words \"" << found.what << "\" at " << found.box
                     << " only in part on a still screen (" << found.seen << " of " << found.cover_box << ')';
                break;
        }
        text << ", from step " << found.first_step << " for " << found.frames << " frames\n";
    }
    return text.str();
}

/// Every room as it is entered, with the player walked along its floor, so that every prompt that is
/// offered at once shows wherever it can.
void look_at_every_room(WordsWatch& watch) {
    for (const RoomPlan& plan : game_assets().rooms) {
        MemoryStore store;
        World world(game_catalog(), game_assets(), store, 7, plan.id);
        world.step({});
        Instance* form = player(world);
        View& view = world.view(0);
        const double last = std::max(0.0, world.room_width() - view.width);
        for (double x = 0; x <= world.room_width(); x += 4) {
            if (form) form->x = x;
            view.x = std::clamp(x - view.width / 2.0, 0.0, last);
            watch.look(world, true);
        }
    }
}

/// The story both ways, for what moves into place, what is offered only later, and what is carried.
void watch_the_story(WordsWatch& watch) {
    for (const bool spares : {false, true}) {
        MemoryStore store;
        World world(game_catalog(), game_assets(), store, 7);
        walkthrough::Pilot pilot(world, spares, &watch);
        walkthrough::play_story(pilot);
    }
}

/// A fault by its room, the picture of the words, and what hides them or, for a fault of the words'
/// own drawing, the words.
using Case = std::tuple<std::string_view, std::string_view, std::string_view>;

struct Watched {
    Fault fault;
    std::string_view name;
    /// What is still to be mended, by moving or redrawing the sign or what is over it, and then struck off.
    std::set<Case> still_hidden;
    /// What is meant to be so, each with the reason.
    std::map<Case, std::string_view> meant = {};
};

const Watched watched[] = {
    {Fault::hidden,
     "hidden by another picture",
     {},
     {
         {{"rm_chapter2back", "spr_chapter2back", "spr_puck"},
          "the strongman's puck rides up the machine's own scale, past the numbers it is measured by"},
         {{"rm_chapter4sewer", "spr_chapter4sewer", "spr_watersewer2"},
          "the flood climbs the sump's depth gauge, over the marks that it is read by"},
         {{"rm_chapter19stands", "spr_hotdogs", "spr_breach_debris"},
          "the barred door's splinters burst over the cart beside it for a moment as the door is broken in"},
         {{"rm_chapter5out", "spr_chapter5out", "spr_arcadedoor"},
          "the arcade's door stands over its own likeness in the street, number and all, where it can be "
          "opened"},
         {{"rm_chapter5back", "spr_chapter5back", "spr_arcadedoor"},
          "the back door stands over its own likeness in the back room, number and all, where it can be "
          "opened"},
         {{"rm_chapter5back", "spr_chapter5back", "spr_puck"},
          "the strongman's puck rides up the machine's own scale, past the numbers it is measured by"},
         {{"rm_chapter10studio", "spr_projector2", "spr_projector_gore"},
          "the gore is thrown onto the projected picture, splashing its words with it"},
         {{"rm_chapter10studio", "spr_projector3", "spr_projector_gore"},
          "the gore is thrown onto the projected picture, splashing its words with it"},
     }},
    {Fault::layered, "hidden by nearer scenery while the view stands still", {}},
    {Fault::crossed,
     "crossed by their own picture",
     {},
     {
         {{"rm_chapter5back", "spr_chapter5back", "4"},
          "the blood of the man killed at the strength tester is splashed up its scale"},
         {{"rm_chapter5back", "spr_chapter5back", "5"},
          "the blood of the man killed at the strength tester is splashed up its scale"},
         {{"rm_chapter5back", "spr_chapter5back", "6"},
          "the blood of the man killed at the strength tester is splashed up its scale"},
         {{"rm_chapter8hall", "spr_grinder_on2", "危险"},
          "the running grinder sprays blood over its own warning"},
         {{"rm_chapter8out", "spr_freightdoor2", "3号货门"},
          "the door's name rolls up into its housing with it as the door is raised"},
         {{"rm_chapter10studio", "spr_desk2", "晚间新闻"},
          "the blood of the newsreader killed at the desk splashes the end of its name"},
         {{"rm_chapter2town", "spr_chapter2town", "安宁的港湾"},
          "someone has struck out the harbour's \"安宁\" on the town's sign, in red"},
         {{"rm_chapter20out", "spr_chapter20out", "出"},
          "the way out of the park is crossed out in red, and there is none"},
         {{"rm_chapter20out", "spr_chapter20out", "口"},
          "the way out of the park is crossed out in red, and there is none"},
         {{"rm_chapter20screen", "spr_bigtv", "酒吧"},
          "the clown rises in front of the bar on the screen, and hides its sign whole"},
     }},
    {Fault::squeezed,
     "squeezed, turned or too small",
     {},
     {
         {{"rm_chapter5back", "spr_chapter5back", "TRY IT!"},
          "what he tore from the walls lies flat on the floor, and its words are foreshortened with it"},
         {{"rm_chapter5back", "spr_chapter5back", "最佳"},
          "what he tore from the walls lies flat on the floor, and its words are foreshortened with it"},
         {{"rm_chapter5back", "spr_chapter5back", "生日快乐"},
          "what he tore from the walls lies flat on the floor, and its words are foreshortened with it"},
         {{"rm_chapter14road2", "spr_swat_truck_blood", "青苔湾特警"},
          "the truck rocks for a moment as it is rammed, and its words with it"},
     }},
    {Fault::cut, "cut by the edge of a still screen", {}},
};

TEST(PaintedWords, CanBeReadInEveryRoomAndAllThroughTheStory) {
    WordsWatch watch;
    look_at_every_room(watch);
    watch_the_story(watch);
    for (const auto& [fault, name, still_hidden, meant] : watched) {
        SCOPED_TRACE(name);
        std::vector<Finding> unknown;
        std::set<Case> seen;
        const std::vector<Finding> findings = watch.findings(fault);
        for (const Finding& found : findings) {
            const Case key{found.room, found.words, found.what};
            seen.insert(key);
            if (!still_hidden.contains(key) && !meant.contains(key)) unknown.push_back(found);
        }
        EXPECT_TRUE(unknown.empty()) << described(unknown);
        for (const auto& [room, words, what] : still_hidden)
            EXPECT_TRUE(seen.contains({room, words, what}))
                << room << ": " << words << ", " << what << " is mended";
        for (const auto& [found, reason] : meant)
            EXPECT_TRUE(seen.contains(found)) << std::get<0>(found) << ": " << std::get<1>(found) << ", "
                                              << std::get<2>(found) << " is no longer so, though " << reason;
    }
}

}  // namespace
}  // namespace mossbay
