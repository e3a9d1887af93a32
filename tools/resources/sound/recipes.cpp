/*
 * Turns each entry of a manifest's "sounds" into one job, whose synthesis waits until the job
 * runs.
 */
#include "sound/recipes.hpp"

#include "sound/soundJob.hpp"
#include "sound/synthesiser.hpp"

namespace resources {

std::vector<Job> recipeJobs(const Path& manifest, const Path& assets)
{
    const Json entries = Inputs().readJson(manifest);
    Json parts = Inputs().readJson(assets / "sounds" / "instruments.json");
    // A manifest's own part replaces a shared one of the same name as a whole.
    parts.update(entries.value("parts", Json::object()));

    std::vector<Job> jobs;
    for (const auto& entry : entries.at("sounds").items()) {
        const Json& recipe = entry.value();
        // Every part goes into the recipe text, whether the sound names it or not, so a change to
        // any part changes it.
        const SoundSource sound{.output = entry.key(),
                                .recipe = recipe.dump() + parts.dump(),
                                .loudness = entries.at("loudness").get<double>() + recipe.value("gain", 0.0),
                                .synthesise = [recipe, parts](Inputs&) { return synthesise(recipe, parts); },
                                .loops = recipe.contains("loop")};
        jobs.push_back(soundJob(sound, assets));
    }
    return jobs;
}

} // namespace resources
