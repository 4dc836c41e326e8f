/*
 * Runs the baking tool from the command line. main drops the program's name and hands the other
 * words to run, which picks a command by the first word and the number of words. Wrong usage and
 * other failures travel up as exceptions, and main prints their message and returns a failing exit
 * code.
 */
#include <cstdlib>
#include <iostream>

#include "bake/contact_sheet.hpp"
#include "bake/core/files.hpp"
#include "bake/driver/driver.hpp"
#include "bake/figures/plan.hpp"
#include "bake/places/pictures.hpp"
#include "bake/places/preview.hpp"
#include "bake/script/script.hpp"
#include "bake/sounds/sounds.hpp"
#include "code_stamps.hpp"

namespace mossbay::bake {
namespace {

constexpr char usage[] =
    "usage: mossbay-bake bake ASSETS_DIR DATA_DIR GENERATED_DIR\n"
    "       mossbay-bake view ASSETS_DIR OUT.png NAME[*]|FILE.art...\n"
    "       mossbay-bake sheet DATA_DIR OUT.png [--scale N] [--every K] NAME[*]...";

int bake(const Folders& folders) {
    const std::vector<FrontEnd> front_ends = {
        {plan_figures, figures_code},
        {plan_places, places_code},
        {plan_sounds, sounds_code},
    };
    const Outcome outcome = bake_assets(front_ends, folders);
    // The scenes are compiled even when some assets failed, since the errors are only looked at
    // afterwards.
    update_file(folders.generated / "dialogue/scenes.inc",
                compile_script(read_script(folders.assets / "scenes")));
    for (const std::string& error : outcome.errors) std::cerr << error << '\n';
    if (outcome.baked > 0) std::cout << "assets baked: " << outcome.baked << '\n';
    return outcome.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int sheet(const std::vector<std::string>& arguments) {
    ContactSheetRequest request{.data = arguments[1]};
    // The words before index 3 are the command, the data folder and the output file.
    for (std::size_t i = 3; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // An option needs a word after it, which keeps ++i within the list. As the very last word
        // it is taken for a name.
        if ((word == "--scale" || word == "--every") && i + 1 < arguments.size()) {
            (word == "--scale" ? request.scale : request.every) = std::atoi(arguments[++i].c_str());
        } else {
            request.names.push_back(word);
        }
    }
    // atoi gives 0 for text that is no number, so "--scale two" is also caught here.
    if (request.names.empty() || request.scale < 1 || request.every < 1) throw std::runtime_error(usage);
    write_png(arguments[2], draw_contact_sheet(request));
    return EXIT_SUCCESS;
}

int view(const std::vector<std::string>& arguments) {
    const std::filesystem::path assets = arguments[1];
    const Sources sources{assets, Palette(read_source(assets / "palette.txt"))};
    write_png(arguments[2], places::preview(sources, {arguments.begin() + 3, arguments.end()}));
    return EXIT_SUCCESS;
}

int run(const std::vector<std::string>& arguments) {
    // The counts checked here are what let the commands index their arguments without checks of
    // their own: sheet and view read up to index 2 and take names from index 3.
    if (arguments.size() == 4 && arguments[0] == "bake")
        return bake({arguments[1], arguments[2], arguments[3]});
    if (arguments.size() >= 4 && arguments[0] == "sheet") return sheet(arguments);
    if (arguments.size() >= 4 && arguments[0] == "view") return view(arguments);
    throw std::runtime_error(usage);
}

}  // namespace
}  // namespace mossbay::bake

int main(int argc, char** argv) {
    try {
        return mossbay::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
