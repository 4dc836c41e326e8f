// The words painted into places and props stay readable: no prompt, icon, caption, date stamp, prop or
// foreground part is drawn over them, anywhere the story goes, either way.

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
};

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
    "spr_cop_crawlw",  "spr_shield_item",
};

/// Places and props bear words; props, the foregrounds of places, and what the game lays over the
/// picture cover them. People and effects (rain, sparks, blood) do neither.
std::map<Sprite, Role> roles() {
    std::map<Sprite, Role> found;
    const fs::path assets = fs::path(MOSSBAY_CODE_DIR) / ".." / "assets";
    for (const char* folder : {"places", "props", "screens"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".art") continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::istringstream words(line);
                std::string sort, name;
                words >> sort >> name;
                if ((sort != "place" && sort != "prop" && sort != "sprite") || !name.starts_with("spr_"))
                    continue;
                if (neither_words_nor_cover.contains(name)) continue;
                const std::string_view from = folder;
                if (sort == "place") {
                    found[id_of<Sprite>(name)] = Role::words;
                    found[id_of<Sprite>(name + "_far")] = Role::words;
                    found[id_of<Sprite>(name + "_front")] = Role::words_and_cover;
                } else if (from == "screens") {
                    if (is_laid_over(name, entry.path())) found[id_of<Sprite>(name)] = Role::cover;
                } else {
                    found[id_of<Sprite>(name)] = Role::words_and_cover;
                }
            }
        }
    }
    return found;
}

/// Each run of words, by sprite and frame, from the frame's top left.
std::map<std::pair<Sprite, int>, std::vector<Rect>> painted_words() {
    std::map<std::pair<Sprite, int>, std::vector<Rect>> words;
    std::ifstream in(fs::path(MOSSBAY_DATA_DIR) / "words.tsv");
    std::string name;
    int frame = 0;
    Rect rect;
    while (in >> name >> frame >> rect.left >> rect.top >> rect.right >> rect.bottom)
        words[{id_of<Sprite>(name), frame}].push_back(rect);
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

struct Fault {
    std::string room, words, cover;
    Rect box, hidden, cover_box;
    std::int64_t first_step = 0;
    int frames = 0;
};

/// Watches every frame of the story for words that something in front of them hides.
class WordsWatch : public walkthrough::Onlooker {
public:
    WordsWatch() : roles_(roles()), words_(painted_words()) {}

    void stepped(const World& world, const Keys& /*keys*/) override { look(world, false); }

    /// What moves is passing by, as people do, unless `all_at_rest`: only what has stayed where it was
    /// on the screen or in the room since the last look can hide words.
    void look(const World& world, bool all_at_rest) {
        world.draw(screen_);
        note_places(world);
        all_at_rest_ = all_at_rest;
        const auto& pictures = screen_.pictures;
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const Recorder::Picture& bearer = pictures[index];
            if (!bears_words(role(bearer.sprite)) || !readable(bearer) || is_shadow(bearer) ||
                drifts(world, bearer.sprite))
                continue;
            const auto found = words_.find({bearer.sprite, bearer.frame});
            if (found == words_.end()) continue;
            const Placing placed{world.assets().sprite(bearer.sprite), bearer};
            for (const Rect& run : found->second) {
                const Rect shown = placed.on_screen(run).meet({0, 0, screen_width, screen_height});
                if (shown.empty()) continue;
                for (std::size_t front = index + 1; front < pictures.size(); ++front)
                    check(world, placed, run, shown, pictures[front]);
            }
        }
    }

    std::vector<Fault> faults() const {
        std::vector<Fault> all;
        for (const auto& [key, fault] : faults_) all.push_back(fault);
        std::ranges::sort(all, {}, &Fault::first_step);
        return all;
    }

private:
    static constexpr int screen_width = 512, screen_height = 288;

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
        last_on_screen_ = std::exchange(on_screen_, {});
        last_in_room_ = std::exchange(in_room_, {});
        for (const Recorder::Picture& picture : screen_.pictures) {
            const auto [x, y] = picture.at;
            on_screen_.insert({picture.sprite, static_cast<int>(x), static_cast<int>(y)});
            in_room_.insert({picture.sprite, static_cast<int>(std::lround(x / zoom + std::floor(view.x))),
                             static_cast<int>(std::lround(y / zoom + std::floor(view.y)))});
        }
    }

    bool at_rest(const World& world, const Recorder::Picture& picture) const {
        if (all_at_rest_) return true;
        const View& view = shown_view(world);
        const double zoom = std::max(1.0, std::floor(screen_width / view.width));
        const auto [x, y] = picture.at;
        return last_on_screen_.contains({picture.sprite, static_cast<int>(x), static_cast<int>(y)}) ||
               last_in_room_.contains({picture.sprite,
                                       static_cast<int>(std::lround(x / zoom + std::floor(view.x))),
                                       static_cast<int>(std::lround(y / zoom + std::floor(view.y)))});
    }

    /// Scenery that drifts by, as past a moving car, passes behind whatever stands in front of it.
    static bool drifts(const World& world, Sprite sprite) {
        return std::ranges::any_of(world.plan().layers, [=](const Layer& layer) {
            return layer.sprite == sprite && layer.drift != 0;
        });
    }

    Role role(Sprite sprite) const {
        const auto found = roles_.find(sprite);
        return found == roles_.end() ? Role::none : found->second;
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

    void check(const World& world, const Placing& bearer, const Rect& run, const Rect& shown,
               const Recorder::Picture& front) {
        if (!covers(role(front.sprite)) || !readable(front) || !at_rest(world, front)) return;
        const SpriteInfo& info = world.assets().sprite(front.sprite);
        const Placing cover{info, front};
        const Rect overlap = shown.meet(cover.whole());
        if (overlap.empty()) return;
        const Opacity& sheet = opacity(info, front.sprite);
        Rect hidden{overlap.right, overlap.bottom, overlap.left, overlap.top};
        for (int y = overlap.top; y < overlap.bottom; ++y) {
            for (int x = overlap.left; x < overlap.right; ++x) {
                const auto [u, v] = cover.pixel_under(x, y);
                if (u < 0 || v < 0 || u >= info.width || v >= info.height) continue;
                if (sheet.at(front.frame, u, v) * front.style.alpha < least_opaque) continue;
                hidden = {std::min(hidden.left, x), std::min(hidden.top, y), std::max(hidden.right, x + 1),
                          std::max(hidden.bottom, y + 1)};
            }
        }
        const double least = least_hidden * bearer.scale();
        if (hidden.empty() || hidden.right - hidden.left < least || hidden.bottom - hidden.top < least)
            return;
        const std::string room = world.assets().find_room(world.room())->name;
        const std::string words = bearer.info.name, covering = info.name;
        Fault& fault = faults_[{room, words, covering, run.left, run.top}];
        if (fault.frames++ == 0)
            fault = {room, words, covering, run, hidden, cover.whole(), world.steps(), 1};
    }

    std::map<Sprite, Role> roles_;
    std::map<std::pair<Sprite, int>, std::vector<Rect>> words_;
    std::map<Sprite, Opacity> opacities_;
    std::map<std::tuple<std::string, std::string, std::string, int, int>, Fault> faults_;
    Recorder screen_;
    bool all_at_rest_ = false;
    std::set<Spot> on_screen_, in_room_, last_on_screen_, last_in_room_;
};

std::string described(const std::vector<Fault>& faults) {
    std::ostringstream text;
    for (const Fault& fault : faults) {
        text << fault.room << ": " << fault.cover << " hides the words of " << fault.words << " at "
             << fault.box.left << ',' << fault.box.top << ' ' << fault.box.right - fault.box.left << 'x'
             << fault.box.bottom - fault.box.top << " (on the screen " << fault.hidden.left << ','
             << fault.hidden.top << ' ' << fault.hidden.right - fault.hidden.left << 'x'
             << fault.hidden.bottom - fault.hidden.top << " of them hidden by a picture at "
             << fault.cover_box.left << ',' << fault.cover_box.top << "), from step " << fault.first_step
             << " for " << fault.frames << " frames\n";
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

using Case = std::tuple<std::string_view, std::string_view, std::string_view>;

/// Words that are still hidden, by room, the picture of the words and what hides them. Each is to be
/// mended by moving the sign or the prop, and then struck off.
const std::set<Case> still_hidden{};

/// Words that are meant to be covered, each with the reason.
const std::map<Case, std::string_view> meant_to_be_covered{
    {{"rm_chapter2back", "spr_chapter2back", "spr_puck"},
     "the strongman's puck rides up the machine's own scale, past the numbers it is measured by"},
    {{"rm_chapter4sewer", "spr_chapter4sewer", "spr_watersewer2"},
     "the flood climbs the sump's depth gauge, over the marks that it is read by"},
    {{"rm_chapter19stands", "spr_hotdogs", "spr_breach_debris"},
     "the barred door's splinters burst over the cart beside it for a moment as the door is broken in"},
    {{"rm_chapter5out", "spr_chapter5out", "spr_arcadedoor"},
     "the arcade's door stands over its own likeness in the street, number and all, where it can be opened"},
    {{"rm_chapter5back", "spr_chapter5back", "spr_arcadedoor"},
     "the back door stands over its own likeness in the back room, number and all, where it can be opened"},
    {{"rm_chapter5back", "spr_chapter5back", "spr_puck"},
     "the strongman's puck rides up the machine's own scale, past the numbers it is measured by"},
    {{"rm_chapter10studio", "spr_projector2", "spr_projector_gore"},
     "the gore is thrown onto the projected picture, splashing its words with it"},
    {{"rm_chapter10studio", "spr_projector3", "spr_projector_gore"},
     "the gore is thrown onto the projected picture, splashing its words with it"},
    {{"rm_chapter11cell", "spr_chapter11cell", "spr_later"},
     "the caption card's band covers the room across its width while the days pass"},
};

TEST(PaintedWords, AreHiddenByNothingInAnyRoomOrAllThroughTheStory) {
    WordsWatch watch;
    look_at_every_room(watch);
    watch_the_story(watch);
    std::vector<Fault> unknown;
    std::set<Case> seen;
    const std::vector<Fault> faults = watch.faults();
    for (const Fault& fault : faults) {
        const Case found{fault.room, fault.words, fault.cover};
        seen.insert(found);
        if (!still_hidden.contains(found) && !meant_to_be_covered.contains(found)) unknown.push_back(fault);
    }
    EXPECT_TRUE(unknown.empty()) << described(unknown);
    for (const auto& [room, words, cover] : still_hidden)
        EXPECT_TRUE(seen.contains({room, words, cover}))
            << room << ": " << words << " by " << cover << " is mended";
    for (const auto& [found, reason] : meant_to_be_covered)
        EXPECT_TRUE(seen.contains(found)) << std::get<0>(found) << ": " << std::get<1>(found) << " by "
                                          << std::get<2>(found) << " is no longer covered, though " << reason;
}

}  // namespace
}  // namespace mossbay
