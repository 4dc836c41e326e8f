#include "bake/sounds/instruments.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <tuple>

#include "bake/sounds/signal.hpp"

namespace mossbay::bake::audio {
namespace {

/// The small font of recorded effects comes first: most recipes never need to open the other.
constexpr std::array sound_fonts = {MOSSBAY_SOUND_FONT_DIR "/FluidR3_GS.sf2",
                                    MOSSBAY_SOUND_FONT_DIR "/FluidR3_GM.sf2"};

/// "Gtr. Cut Noise" becomes "gtr-cut-noise".
std::string hyphenate(std::string_view title) {
    std::string name;
    for (const unsigned char letter : title) {
        if (std::isalnum(letter)) {
            name += static_cast<char>(std::tolower(letter));
        } else if (!name.ends_with('-')) {
            name += '-';
        }
    }
    return name;
}

/// A synthesiser with one instrument on its first channel. Each performance gets a fresh one, so
/// that nothing depends on what was played before.
class Player {
public:
    explicit Player(const std::string& instrument) {
        {
            // FluidSynth sets up its shared tables, unguarded, when its first synthesiser is made.
            static std::mutex setup;
            const std::lock_guard lock(setup);
            fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
            settings_.reset(new_fluid_settings());
            fluid_settings_setnum(settings_.get(), "synth.sample-rate", work_rate);
            fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
            for (const char* feature : {"synth.lock-memory", "synth.reverb.active", "synth.chorus.active"}) {
                fluid_settings_setint(settings_.get(), feature, 0);
            }
            synth_.reset(new_fluid_synth(settings_.get()));
        }
        select(instrument);
    }

    void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

    /// Lengthens `samples` to `length` with what sounds now.
    void record(Samples& samples, std::size_t length) {
        const std::size_t start = samples.size();
        if (length <= start) return;
        samples.resize(length);
        // Both sides are added into one, but the two sides of a recorded effect drift apart and would flange.
        std::array sides = {&samples[start], is_recorded_effect_ ? nullptr : &samples[start]};
        fluid_synth_process(synth_.get(), static_cast<int>(length - start), 0, nullptr, 2, sides.data());
    }

private:
    void select(const std::string& instrument) {
        std::string known;
        for (const char* file : sound_fonts) {
            const int id = fluid_synth_sfload(synth_.get(), file, 0);
            if (id == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + file);
            fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_.get(), id);
            fluid_sfont_iteration_start(font);
            while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
                const std::string name = hyphenate(fluid_preset_get_name(preset));
                if (name == instrument) {
                    fluid_synth_program_select(synth_.get(), 0, id, fluid_preset_get_banknum(preset),
                                               fluid_preset_get_num(preset));
                    is_recorded_effect_ = file == sound_fonts.front();
                    return;
                }
                known += ' ' + name;
            }
        }
        throw std::runtime_error("there is no instrument '" + instrument + "'; there are:" + known);
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr,
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    bool is_recorded_effect_ = false;
};

}  // namespace

Samples play_notes(const std::string& instrument, const std::vector<Note>& notes, double seconds) {
    struct Event {
        std::size_t moment;
        int velocity;  ///< Zero lets the key go, and sorts before a press at the same moment.
        int key;
    };
    std::vector<Event> events;
    for (const Note& note : notes) {
        events.push_back({samples_in(note.start), note.velocity, note.key});
        events.push_back({samples_in(std::min(note.end, seconds)), 0, note.key});
    }
    std::ranges::sort(events, {},
                      [](const Event& event) { return std::tuple(event.moment, event.velocity, event.key); });

    Player player(instrument);
    Samples samples;
    for (const Event& event : events) {
        player.record(samples, event.moment);
        player.press(event.key, event.velocity);
    }
    player.record(samples, samples_in(seconds));
    return samples;
}

}  // namespace mossbay::bake::audio
