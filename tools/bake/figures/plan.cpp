/*
 * Reads the .fig sources of two folders and plans a job for each sprite, and for each portrait
 * whose name begins with spr_. Each folder has a library of its own, so names do not reach across,
 * and it is filled before its definitions are fingerprinted.
 */
#include "bake/figures/plan.hpp"

#include <memory>

#include "bake/figures/render.hpp"

namespace mossbay::bake {
namespace {

using namespace figures;

Sheet render(const Definition& definition, const Library& library, const Palette& palette) {
    const std::vector<Figure> cast = assemble(definition, library, palette);
    return definition.kind == DefinitionKind::portrait ? render_portrait(cast.front(), palette)
                                                       : render_sprite(cast, palette);
}

}  // namespace

std::vector<Job> plan_figures(const Sources& sources) {
    std::vector<Job> jobs;
    for (const char* folder : {"figures", "portraits"}) {
        const auto library = std::make_shared<Library>();
        for (const auto& file : find_sources(sources.folder / folder, ".fig"))
            library->add(read_source(file));
        for (const Definition& definition : library->definitions()) {
            const bool is_baked =
                definition.kind == DefinitionKind::sprite ||
                (definition.kind == DefinitionKind::portrait && definition.name.starts_with("spr_"));
            if (!is_baked) continue;
            // The shared library keeps the referenced definition alive after this function
            // returns. The sources are held by reference and must outlive the jobs.
            const RenderSheet job = [library, &definition, &sources] {
                return render(definition, *library, sources.palette);
            };
            jobs.push_back({definition.name, definition.header.place, library->fingerprint(definition), job});
        }
    }
    return jobs;
}

}  // namespace mossbay::bake
