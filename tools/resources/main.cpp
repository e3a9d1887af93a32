/*
 * Runs one of four commands: building the resource tree, drawing contact sheets of all art,
 * previewing chosen drawings, or measuring MP3 files. `main` turns the arguments after the command
 * into absolute paths, and `run` picks the command by its name and the number of paths. For a
 * build, the manifests found below the assets folder are turned into one list of jobs, which
 * `build` then runs. A false result or an exception becomes exit code 1.
 */
#include "art/art.hpp"
#include "sound/loudness.hpp"
#include "sound/mp3.hpp"
#include "sound/recipes.hpp"
#include "voice/words.hpp"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace resources {
namespace {

constexpr auto usage = "usage: kivo-resources build ASSETS RESOURCES\n"
                       "       kivo-resources contact-sheets ASSETS FOLDER\n"
                       "       kivo-resources preview FILE.png (MANIFEST.json | DRAWING.svg[#ID])...\n"
                       "       kivo-resources loudness FILE.mp3...\n";

std::vector<Job> allJobs(const Path& assets)
{
    std::vector<Job> jobs;
    for (const auto& manifest : findFiles(assets / "art", ".sheet.json"))
        jobs.push_back(sheetJob(manifest));
    for (const auto& manifest : findFiles(assets / "art", ".images.json"))
        std::ranges::move(imageJobs(manifest), std::back_inserter(jobs));
    for (const auto& manifest : findFiles(assets / "sounds", ".sounds.json"))
        std::ranges::move(recipeJobs(manifest, assets), std::back_inserter(jobs));
    for (const auto& manifest : findFiles(assets / "words", ".words.json"))
        std::ranges::move(wordJobs(manifest, assets), std::back_inserter(jobs));
    // The path below "texts" is kept: "texts/en/menu.json" is copied to "en/menu.json".
    for (const auto& table : findFiles(assets / "texts", ".json"))
        jobs.push_back(copyJob(table, table.lexically_relative(assets / "texts")));
    jobs.push_back(copyJob(assets / "config.json", "config.json"));
    return jobs;
}

bool drawContactSheets(const Path& assets, const Path& folder)
{
    const auto manifests = findFiles(assets / "art", ".json");
    return inParallel(manifests.size(), [&](std::size_t i) {
        // Only the last extension is replaced, so "birds.sheet.json" and "birds.images.json" give
        // "birds.sheet.png" and "birds.images.png" and do not collide.
        const Path name = manifests[i].lexically_relative(assets / "art").replace_extension(".png");
        drawContactSheet({manifests[i]}, folder / name);
    });
}

/// Prints each file's loudness in LUFS and its peak in dBFS, as a player decodes it.
bool printLoudness(const std::vector<Path>& files)
{
    // Each call writes only its own slot, so no lock is needed and the lines come out in the order
    // of the arguments. A file that fails leaves its slot empty.
    std::vector<std::string> lines(files.size());
    const bool succeeded = inParallel(files.size(), [&](std::size_t i) {
        try {
            const Samples samples = decodeMp3(readFile(files[i]));
            std::ostringstream line;
            line << std::fixed << std::setprecision(2) << loudnessOf(samples) << ' ' << peakOf(samples) << ' '
                 << files[i].string() << '\n';
            lines[i] = line.str();
        } catch (const std::exception& error) {
            // `inParallel` prints only the message, so the file's name has to be put in here.
            throw std::runtime_error(files[i].string() + ": " + error.what());
        }
    });
    for (const auto& line : lines)
        std::cout << line;
    return succeeded;
}

bool run(const std::string& command, const std::vector<Path>& paths)
{
    if (command == "build" && paths.size() == 2)
        return build(allJobs(paths[0]), paths[1]);
    if (command == "contact-sheets" && paths.size() == 2)
        return drawContactSheets(paths[0], paths[1]);
    if (command == "preview" && paths.size() >= 2) {
        // The first path is the picture to write; the rest are what it shows.
        drawContactSheet({paths.begin() + 1, paths.end()}, paths[0]);
        return true;
    }
    if (command == "loudness" && !paths.empty())
        return printLoudness(paths);
    // Reached by an unknown command and also by a known one with the wrong number of paths.
    std::cerr << usage;
    return false;
}

} // namespace
} // namespace resources

int main(int argc, char** argv)
{
    try {
        std::vector<resources::Path> paths;
        // Normalising works on the text alone, so a "#ID" after a drawing's name stays at the end
        // of the path.
        for (int i = 2; i < argc; ++i)
            paths.push_back(std::filesystem::absolute(argv[i]).lexically_normal());
        return resources::run(argc > 1 ? argv[1] : "", paths) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
