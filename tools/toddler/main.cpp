/*
 * Plays one seeded random run of the app in a child process and reports the outcome. The parent
 * derives all options from the seed before the fork, so both processes hold the same ones. The
 * child writes its commands to a file in the temporary folder; if it fails or crashes, the parent
 * prints them as a shell command that replays the run.
 */
#include "toddler/toddler.hpp"

#include <fstream>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The seed also picks the device.
driver::Options optionsFor(std::uint64_t seed)
{
    constexpr std::array<std::pair<int, int>, 3> screens{{{1200, 800}, {1024, 768}, {1200, 540}}};
    // Seed 4 gives 4 % 3 = 1, so 1024 by 768.
    const auto [width, height] = screens.at(seed % screens.size());
    return {.width = width,
            .height = height,
            .language = app::languages.at(seed % app::languages.size()).code,
            .seed = seed,
            .online = true};
}

int play(const driver::Options& options, int inputs, const std::filesystem::path& scriptFile)
{
    try {
        std::ofstream script(scriptFile);
        driver::Toddler toddler(options, script);
        toddler.play(inputs);
        std::cout << "seed " << options.seed << ": " << inputs << " inputs over "
                  << toddler.screensSeen().size() << " screens\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

int supervise(std::uint64_t seed, int inputs)
{
    const driver::Options options = optionsFor(seed);
    const driver::TemporaryFolder folder;
    const auto scriptFile = folder.path() / "script";

    // A process of its own plays, so that this one can still print the script after a crash.
    const pid_t player = fork();
    // std::exit skips the destructors of locals, so the player leaves the folder to the parent,
    // which still has to read the script.
    if (player == 0)
        std::exit(play(options, inputs, scriptFile));
    // Stays 1 if the wait fails; an error code or a fatal signal also leaves it non-zero.
    int status = 1;
    waitpid(player, &status, 0);
    if (status == 0)
        return 0;
    std::cout << "kivo-drive --online --screen " << options.width << 'x' << options.height << " --language "
              << options.language << " --seed " << options.seed << " <<'END'\n"
              << device::readFile(scriptFile).value_or("") << "END\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 3)
            throw std::invalid_argument("usage: kivo-toddler SEED INPUTS");
        return supervise(std::stoull(argv[1]), std::stoi(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "kivo-toddler: " << error.what() << '\n';
        return 2;
    }
}
