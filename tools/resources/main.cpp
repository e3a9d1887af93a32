#include "art/art.hpp"
#include "sound/recipes.hpp"
#include "voice/words.hpp"

#include <iostream>

namespace resources {
namespace {

constexpr auto usage = "usage: kivo-resources build ASSETS RESOURCES\n"
                       "       kivo-resources contact-sheets ASSETS FOLDER\n"
                       "       kivo-resources preview FILE.png (MANIFEST.json | DRAWING.svg[#ID])...\n";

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
    for (const auto& table : findFiles(assets / "texts", ".json"))
        jobs.push_back(copyJob(table, table.lexically_relative(assets / "texts")));
    jobs.push_back(copyJob(assets / "config.json", "config.json"));
    return jobs;
}

bool drawContactSheets(const Path& assets, const Path& folder)
{
    const auto manifests = findFiles(assets / "art", ".json");
    return inParallel(manifests.size(), [&](std::size_t i) {
        const Path name = manifests[i].lexically_relative(assets / "art").replace_extension(".png");
        drawContactSheet({manifests[i]}, folder / name);
    });
}

bool run(const std::string& command, const std::vector<Path>& paths)
{
    if (command == "build" && paths.size() == 2)
        return build(allJobs(paths[0]), paths[1]);
    if (command == "contact-sheets" && paths.size() == 2)
        return drawContactSheets(paths[0], paths[1]);
    if (command == "preview" && paths.size() >= 2) {
        drawContactSheet({paths.begin() + 1, paths.end()}, paths[0]);
        return true;
    }
    std::cerr << usage;
    return false;
}

} // namespace
} // namespace resources

int main(int argc, char** argv)
{
    try {
        std::vector<resources::Path> paths;
        for (int i = 2; i < argc; ++i)
            paths.push_back(std::filesystem::absolute(argv[i]).lexically_normal());
        return resources::run(argc > 1 ? argv[1] : "", paths) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
