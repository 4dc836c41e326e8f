/*
 * Runs outside programs to their end, and uses that to pass samples through sox by way of raw
 * float files in a scratch folder. run_program throws if the program cannot be started, but a
 * failure of the program itself is returned, for the caller to judge together with the output.
 */
#include "bake/sounds/programs.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "bake/core/files.hpp"
#include "bake/sounds/signal.hpp"

namespace mossbay::bake::audio {

ProgramResult run_program(std::vector<std::string> arguments) {
    const ScratchFolder scratch;
    const std::filesystem::path log = scratch.path() / "log";
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // These pointers lead into `arguments`, which must stay unchanged until the spawn; the null
    // after them ends the list.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening of the log: stderr then shares its file offset, and the two streams
    // do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + arguments[0] + ": " + std::strerror(error));

    int status = 0;
    // The status is zero after a normal exit with code 0 and not otherwise, so death by a signal
    // is a failure too.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    return {succeeded, read_file(log)};
}

Samples apply_effects(Samples samples, const std::vector<std::string>& effects, int rate) {
    // sox clips at full scale, and ends its output where its input ends, even in mid-reverberation.
    constexpr double headroom = 0.125;
    // The lower bound on the peak avoids a division by zero for silent samples.
    amplify(samples, headroom / std::max(peak(samples), 1e-9));
    if (std::ranges::count(effects, "reverb") > 0) samples.resize(samples.size() + samples_in(3));

    const ScratchFolder scratch;
    const std::filesystem::path in = scratch.path() / "in.f32";
    const std::filesystem::path out = scratch.path() / "out.f32";
    write_file(in, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // -R and -D: no fresh randomness and no dither, so that every bake gives the same bytes.
    std::vector<std::string> command = {"sox", "-R", "-D", "-V2", "-c", "1", "-r", std::to_string(work_rate),
                                        in,    out};
    command.insert(command.end(), effects.begin(), effects.end());
    // The rate change comes last, so the requested effects still work at the working rate.
    command.insert(command.end(), {"rate", std::to_string(rate)});
    const auto [succeeded, output] = run_program(command);
    // Any output at all is a failure, even a mere warning; its first line becomes the error.
    if (!succeeded || !output.empty()) throw std::runtime_error(output.substr(0, output.find('\n')));

    const std::string bytes = read_file(out);
    samples.resize(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace mossbay::bake::audio
