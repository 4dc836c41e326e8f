/*
 * Turns picture declarations from the asset folders into sheets of frames, and plans the jobs that
 * do it. plan_places() gives each declaration one SharedDrawing and one job per sprite name; the
 * first job to run calls render(), and the others take their sheets from its result. Renderer
 * reads the header, then draws a place once with one Painter, or another picture with a new
 * Painter for each frame. The names from sprites_of() must match the keys that render() returns,
 * which is why both sides get a place's layers from layers_of().
 */
#include "bake/places/pictures.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>

#include "bake/places/painter.hpp"

namespace mossbay::bake {
namespace places {
namespace {

constexpr int longest_side = 8192, most_frames = 400;

// The layers that a place's own lines draw on.
void find_layers(const Statement& statement, std::set<std::string>& names) {
    for (const Statement& line : statement.body) {
        // The word after "layer" counts wherever it stands in a line, and a "layer" at the very
        // end is passed over. Bodies are searched to any depth, but parts that a line uses are not
        // followed.
        for (std::size_t index = 0; index + 1 < line.words.size(); ++index) {
            if (line.words[index].text == "layer") names.insert(line.words[index + 1].text);
        }
        find_layers(line, names);
    }
}

std::set<std::string> layers_of(const Statement& place) {
    std::set<std::string> names;
    find_layers(place, names);
    return names;
}

// Pieces are evaluated in the scope and cut to whole numbers, so "12,8.9" gives 12 and 8. A count
// other than the expected one is a mistake.
std::vector<int> numbers_in(const std::string& text, std::size_t count, Scope& scope) {
    std::vector<int> numbers;
    for (const std::string& piece : split_at(text, ','))
        numbers.push_back(static_cast<int>(scope.number({"", piece})));
    if (numbers.size() != count)
        throw Mistake("expected " + std::to_string(count) + " numbers in '" + text + "'");
    return numbers;
}

// Right and bottom lie one past the last covered pixel.
Box opaque_bounds(const Canvas& canvas, const Stage& stage) {
    Box box{stage.width, stage.height, 0, 0};
    for (int y = 0; y < stage.height; ++y) {
        for (int x = 0; x < stage.width; ++x) {
            if (!canvas.is_covered(x, y)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    // One covered pixel already makes the right side at least 1, so 0 means that nothing was
    // drawn, and the whole picture serves instead.
    return box.right > 0 ? box : Box{0, 0, stage.width, stage.height};
}

class Renderer {
public:
    Renderer(const Statement& declaration, const Library& library, const Palette& palette)
        : declaration_(declaration),
          library_(library),
          palette_(palette),
          header_(scope_, words_of(declaration, 2)) {
        // The first two words, sort and name, are skipped, so the size comes first in the header.
        stage_.width = static_cast<int>(header_.number());
        stage_.height = static_cast<int>(header_.number());
        if (std::min(stage_.width, stage_.height) < 1 ||
            std::max(stage_.width, stage_.height) > longest_side) {
            throw Mistake("a side is from 1 to " + std::to_string(longest_side) + " pixels");
        }
        if (header_.flag("smooth")) stage_.band = 1;
        stage_.seamless = header_.flag("seamless");
    }

    std::map<std::string, Sheet> place() {
        // This, the layers and the floor must be set before the painter copies the stage.
        stage_.is_place = true;
        stage_.layers = layers_of(declaration_);
        stage_.floor = static_cast<int>(header_.number("floor", stage_.floor));
        Painter painter(library_, palette_, stage_, 0);
        painter.draw(declaration_);
        // The empty name stands for the main picture, as in Painter::layer().
        std::map<std::string, std::vector<PaintedWords>> words{{"", painter.words()}};
        for (const std::string& layer : stage_.layers) words[layer] = painter.words(layer);
        // With the usual floor of 208 the strip runs from row 84 to row 256. It has to be added
        // before the veil and haze are made below.
        painter.light_strip(stage_.floor - 124, 172, painter.colour_named(header_.text("air", "a0a8e0")),
                            static_cast<float>(header_.number("ambient", .36)));
        const Darkness darkness{painter.colour_named(header_.text("shade", "0a0a20")),
                                static_cast<float>(header_.number("dark", .76)),
                                static_cast<float>(header_.number("tint", .24))};
        header_.finish();

        std::map<std::string, Sheet> sheets;
        const std::string& name = name_of(declaration_);
        sheets[name].frames = {painter.layer().image()};
        sheets[name].words = {words[""]};
        // Takes the main picture as well as the lamps, so it comes after both are finished.
        sheets[name + "_veil"].frames = {painter.lighting().veil(darkness, painter.layer())};
        sheets[name + "_haze"].frames = {painter.lighting().haze()};
        const std::string prefix = name + "_";
        for (const std::string& layer : stage_.layers) {
            sheets[prefix + layer].frames = {painter.layer(layer).image()};
            sheets[prefix + layer].words = {words[layer]};
        }
        return sheets;
    }

    Sheet sprite() {
        const bool usable = header_.flag("usable"), inked = header_.flag("ink");
        // A usable sprite needs a second frame for its highlighted look, so it has two by default
        // and is refused with fewer.
        stage_.frames = static_cast<int>(header_.number("frames", usable ? 2 : 1));
        if (stage_.frames < 1 + usable || stage_.frames > most_frames)
            throw Mistake("too few frames, or too many");
        Sheet sheet;
        // Comes before read_box(), which subtracts the origin.
        read_origin(sheet);
        const std::string box = header_.text("box", "opaque");
        header_.finish();

        for (int frame = 0; frame < stage_.frames; ++frame) {
            const bool highlighted = usable && frame == 1;
            // Frame 1 of a usable sprite repeats the drawing of frame 0, so that the two differ by
            // the highlight and not by animation. Frame 2 is drawn as 2 again. A new painter each
            // time keeps one frame's paint out of the next.
            Painter painter(library_, palette_, stage_, highlighted ? 0 : frame);
            painter.draw(declaration_);
            // Taken before the edges are shaded and the highlight's rim is drawn, which hide nothing.
            sheet.words.push_back(painter.words());
            // The box comes from the first frame alone, before edge shading or an ink outline
            // could affect it, and serves the whole sheet.
            if (frame == 0) read_box(box, painter.layer(), sheet);
            if (sort_of(declaration_) == "prop") painter.layer().shade_edges();
            // The highlight takes the place of the ink outline; a frame does not get both.
            if (highlighted) {
                painter.highlight();
            } else if (inked) {
                painter.layer().outline(painter.paint_named("night0"));
            }
            sheet.frames.push_back(painter.layer().image());
        }
        return sheet;
    }

private:
    void read_origin(Sheet& sheet) {
        const std::string origin = header_.text("origin", "centre");
        // Leaves the sheet's origin as it was constructed.
        if (origin == "corner") return;
        // For a sprite of 32 by 48, centre gives 16,24 and foot gives 16,48.
        const std::vector<int> point = origin == "centre" ? std::vector{stage_.width / 2, stage_.height / 2}
                                       : origin == "foot" ? std::vector{stage_.width / 2, stage_.height}
                                                          : numbers_in(origin, 2, scope_);
        sheet.origin_x = point[0];
        sheet.origin_y = point[1];
    }

    void read_box(const std::string& text, const Canvas& first_frame, Sheet& sheet) {
        if (text == "none") return;
        Box box{0, 0, stage_.width, stage_.height};
        if (text == "opaque") {
            box = opaque_bounds(first_frame, stage_);
        } else if (text != "all") {
            const std::vector<int> area = numbers_in(text, 4, scope_);
            // The header gives a corner and a size, the sheet stores two corners relative to the
            // origin. With the origin at 16,48, "4,6,20,30" ends up as -12, -42, 8, -12.
            box = {area[0], area[1], area[0] + area[2], area[1] + area[3]};
        }
        sheet.box = {box.left - sheet.origin_x, box.top - sheet.origin_y, box.right - sheet.origin_x,
                     box.bottom - sheet.origin_y};
    }

    const Statement& declaration_;
    const Library& library_;
    const Palette& palette_;
    Scope scope_;
    // Built from scope_, which must stay declared above it because members are initialised in that
    // order.
    Arguments header_;
    Stage stage_;
};

std::vector<std::string> sprites_of(const Statement& declaration) {
    std::vector<std::string> names = {name_of(declaration)};
    // Anything but a place makes a single sheet under its own name.
    if (sort_of(declaration) != "place") return names;
    std::set<std::string> layers = layers_of(declaration);
    // These two sheets exist for a place whether or not its lines name a layer.
    layers.insert({"veil", "haze"});
    for (const std::string& layer : layers) names.push_back(name_of(declaration) + "_" + layer);
    return names;
}

// The jobs of one place share one drawing, made by whichever of them runs first.
class SharedDrawing {
public:
    Sheet take(const std::string& name, const auto& draw) {
        // Held while drawing, so jobs that arrive meanwhile wait for the result instead of drawing
        // the same place again.
        const std::lock_guard lock(mutex_);
        // If drawing throws, the map is left as it was, and the next job tries again. Asking twice
        // for one name also draws again, since taking a sheet removes it.
        if (!sheets_.contains(name)) sheets_ = draw();
        // Moves the sheet out rather than copying its images. The name must be among the keys that
        // draw() returns, as an empty node has no value to give.
        return std::move(sheets_.extract(name).mapped());
    }

private:
    std::mutex mutex_;
    std::map<std::string, Sheet> sheets_;
};

}  // namespace

Library read_library(const std::filesystem::path& assets) {
    Library library;
    for (const char* folder : {"places", "props", "effects", "screens"}) {
        for (const auto& file : find_sources(assets / folder, ".art")) library.add(read_source(file));
    }
    return library;
}

std::map<std::string, Sheet> render(const Statement& declaration, const Library& library,
                                    const Palette& palette) {
    try {
        Renderer renderer(declaration, library, palette);
        if (sort_of(declaration) == "place") return renderer.place();
        return {{name_of(declaration), renderer.sprite()}};
    } catch (const Mistake& mistake) {
        // Reports the mistake at the declaration. Nothing is returned after this, so fail() must
        // not come back.
        declaration.fail(mistake.what());
    }
}

}  // namespace places

std::vector<Job> plan_places(const Sources& sources) {
    // Jobs run after this function has returned. Their copies of the shared pointer keep the
    // library alive, and with it the declarations they point at.
    const auto library = std::make_shared<const places::Library>(places::read_library(sources.folder));
    // A place's other sprites go last, so that no thread waits while its backdrop is being drawn.
    std::vector<Job> jobs, followers;
    for (const places::Statement* declaration : library->pictures()) {
        const auto drawing = std::make_shared<places::SharedDrawing>();
        // The sources are captured by reference, so the caller must keep them until the jobs have
        // run.
        const auto draw = [=, &sources] { return places::render(*declaration, *library, sources.palette); };
        // Computed once per declaration, so all sprites of a place share it.
        const Fingerprint fingerprint = library->fingerprint(*declaration);
        for (const std::string& name : places::sprites_of(*declaration)) {
            (name == name_of(*declaration) ? jobs : followers)
                .push_back({name, declaration->source.place, fingerprint,
                            RenderSheet([=] { return drawing->take(name, draw); })});
        }
    }
    std::ranges::move(followers, std::back_inserter(jobs));
    return jobs;
}

}  // namespace mossbay::bake
