/*
 * Brings the baked data up to date in one pass. Front ends plan jobs, and the names, room copies
 * and set of wanted outputs are settled before any baking starts. Jobs whose fingerprint and
 * output file still stand are skipped, and the rest are rendered on several threads. The tables
 * are then written from the ledger, which the workers fill under a lock.
 */
#include "bake/driver/driver.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "bake/core/files.hpp"
#include "bake/driver/formats.hpp"
#include "bake/driver/ledger.hpp"
#include "bake/driver/names.hpp"

namespace mossbay::bake {
namespace {

namespace fs = std::filesystem;

bool is_sprite(const Job& job) { return std::holds_alternative<RenderSheet>(job.render); }

// Baking, cleaning up and the check for an existing output all take their paths from here, so they
// agree on where a job's file lies.
fs::path output_of(const Job& job, const fs::path& data) {
    return is_sprite(job) ? data / "sprites" / (job.name + ".png") : data / "sounds" / (job.name + ".wav");
}

// The stamp makes a change to a front end's code bake all its jobs again. The palette goes into
// sprites alone, so a new colour leaves the sounds as they are.
std::vector<Job> plan_jobs(std::span<const FrontEnd> front_ends, const Sources& sources,
                           const Fingerprint& palette) {
    std::vector<Job> jobs;
    for (const FrontEnd& front_end : front_ends) {
        for (Job& job : front_end.plan(sources)) {
            job.fingerprint.add(front_end.code_stamp);
            if (is_sprite(job)) job.fingerprint.add(palette);
            jobs.push_back(std::move(job));
        }
    }
    // The tables follow this order, so they come out the same whichever front end planned a job.
    std::ranges::stable_sort(jobs, {}, &Job::name);
    return jobs;
}

/// Returns the asset's row of its table, and its painted words.
Ledger::Entry bake_job(const Job& job, const fs::path& file) {
    // The entry is returned only after the file has been written; a job that throws leaves nothing
    // to record.
    Ledger::Entry entry{job.fingerprint.value()};
    if (is_sprite(job)) {
        const Sheet sheet = std::get<RenderSheet>(job.render)();
        entry.row = write_sheet(file, sheet);
        entry.words = words_field(sheet);
    } else {
        entry.row = write_sound(file, std::get<RenderSound>(job.render)());
    }
    return entry;
}

// The workers share a counter, and each takes the next index until the jobs run out, so a slow job
// holds up one thread and no others. `ledger` and `outcome` are touched by the workers only while
// `mutex` is held; rendering and writing files happen outside it. The jobs must stay in place
// until the threads are joined.
Outcome bake_in_parallel(const std::vector<const Job*>& jobs, const fs::path& data, Ledger& ledger) {
    Outcome outcome;
    std::mutex mutex;
    std::atomic<std::size_t> next = 0;
    const auto report = [&](const std::string& error) {
        const std::lock_guard lock(mutex);
        outcome.errors.push_back(error);
    };
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = *jobs[index];
            try {
                const Ledger::Entry entry = bake_job(job, output_of(job, data));
                const std::lock_guard lock(mutex);
                ledger.record(job.name, entry);
                ++outcome.baked;
            } catch (const SourceError& error) {
                report(error.what() + (" (in " + job.name + ")"));
            } catch (const std::exception& error) {
                report(job.place.to_string() + ": " + error.what() + " (in " + job.name + ")");
            }
        }
    };
    // `hardware_concurrency` may return 0 when the number is unknown, so at least one worker is
    // started.
    std::vector<std::thread> workers;
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    // Threads finish in any order; sorting gives the same report each time.
    std::ranges::sort(outcome.errors);
    return outcome;
}

void write_tables(const std::vector<Job>& jobs, const Ledger& ledger, const fs::path& data) {
    std::string sprites;
    std::string sounds;
    std::string words;
    for (const Job& job : jobs) {
        // A job without an entry in the ledger, such as one that failed for the first time, gets
        // no row.
        if (const Ledger::Entry* entry = ledger.find(job.name)) {
            (is_sprite(job) ? sprites : sounds) += job.name + '\t' + entry->row + '\n';
            words += words_rows(job.name, entry->words);
        }
    }
    update_file(data / "sprites.tsv", sprites);
    update_file(data / "sounds.tsv", sounds);
    // Only the tests read it: they look for words that something hides.
    update_file(data / "words.tsv", words);
}

// The paths in `wanted` must be spelled just as `data / folder / name`, because they are compared
// as paths and not looked up on disk. Whatever else lies in these folders goes, including
// subfolders and any ".partial" file that an interrupted write left.
void remove_all_but(const std::set<fs::path>& wanted, const fs::path& data) {
    for (const char* folder : {"sprites", "sounds", "rooms"}) {
        fs::create_directories(data / folder);
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            if (!wanted.contains(entry.path())) fs::remove_all(entry.path());
        }
    }
}

}  // namespace

Outcome bake_assets(std::span<const FrontEnd> front_ends, const Folders& folders) {
    const std::vector<SourceLine> palette = read_source(folders.assets / "palette.txt");
    const Sources sources{folders.assets, Palette(palette)};
    const std::vector<Job> jobs = plan_jobs(front_ends, sources, Fingerprint().add(palette));

    Names names;
    std::set<fs::path> wanted;
    for (const Job& job : jobs) {
        names.add(is_sprite(job) ? AssetType::sprite : AssetType::sound, job.name, job.place);
        wanted.insert(output_of(job, folders.data));
    }
    for (const fs::path& file : find_sources(folders.assets / "rooms", ".toml")) {
        const fs::path copy = folders.data / "rooms" / file.filename();
        // Rooms are found at any depth but copied into one flat folder, so "a/hall.toml" and
        // "b/hall.toml" would land on the same file.
        if (!wanted.insert(copy).second) throw SourceError({file, 1}, "another room file has this name");
        names.add_rooms(read_source(file));
        update_file(copy, read_file(file));
    }
    // These files are rewritten only when their text changes, so code that includes them is not
    // compiled again for a mere change of picture.
    update_file(folders.generated / "names" / "assets.hpp", names.header());
    update_file(folders.generated / "names" / "asset_names.hpp", names.lists());
    remove_all_but(wanted, folders.data);

    Ledger ledger(folders.generated / "baked.tsv");
    std::vector<const Job*> due;
    std::set<std::string> fresh;
    for (const Job& job : jobs) {
        const Ledger::Entry* entry = ledger.find(job.name);
        // A job is due if it has no entry, if its fingerprint differs, or if its output has been
        // deleted. Each job goes into either `fresh` or `due`.
        if (entry && entry->fingerprint == job.fingerprint.value() &&
            fs::exists(output_of(job, folders.data))) {
            fresh.insert(job.name);
        } else {
            due.push_back(&job);
        }
    }
    ledger.keep_only(fresh);
    Outcome outcome = bake_in_parallel(due, folders.data, ledger);
    write_tables(jobs, ledger, folders.data);
    return outcome;
}

}  // namespace mossbay::bake
