/*
 * Turns a list of words in several languages into jobs: one voice file for each word and language
 * and, if the list asks for it, one table of the written forms. The list maps a key to its
 * translations, and these map a language to a word. The table takes the written form of a word and
 * the voice its spoken form.
 */
#include "voice/words.hpp"

#include "sound/soundJob.hpp"
#include "voice/speech.hpp"

namespace resources {
namespace {

constexpr double voiceLoudness = -20;

/// A word is one text, or an object with its "written" and its "spoken" form.
std::string formOf(const Json& word, const char* form)
{
    // A plain text serves as both forms, while an object must hold the one asked for.
    return word.is_string() ? word : word.at(form);
}

std::string lowerCased(std::string code)
{
    // Taken as unsigned, since std::tolower is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

Job tableJob(const std::string& module, Json words)
{
    // `words` is a copy, so the spoken forms stay available to the voice jobs.
    for (auto& translations : words)
        for (auto& word : translations)
            word = formOf(word, "written");
    const std::string output = module + ".json";
    const std::string table = words.dump();
    return {
        {output}, table, [=](Inputs&, const Path& resourceTree) { writeFile(resourceTree / output, table); }};
}

Job voiceJob(const std::string& output, const Json& speaker, const std::string& text, const Path& assets)
{
    return soundJob({.output = output,
                     .recipe = speaker.dump() + text,
                     .loudness = voiceLoudness,
                     .synthesise = [=](Inputs&) { return speak(speaker, text); }},
                    assets);
}

} // namespace

std::vector<Job> wordJobs(const Path& manifest, const Path& assets)
{
    const Json list = Inputs().readJson(manifest);
    const Json speakers = Inputs().readJson(assets / "words" / "speakers.json");
    const std::string folder = list.at("voices");

    std::vector<Job> jobs;
    if (list.contains("table"))
        jobs.push_back(tableJob(list["table"], list.at("words")));
    for (const auto& [key, translations] : list.at("words").items()) {
        for (const auto& [language, word] : translations.items()) {
            // Only the file name uses this code: "pt-BR" becomes "pt-br" there, while the speaker
            // is looked up under the language as written.
            const std::string code = list.value("keepCodeCase", false) ? language : lowerCased(language);
            const std::string output = folder + "/" + code + "_" + key + ".mp3";
            jobs.push_back(voiceJob(output, speakers.at(language), formOf(word, "spoken"), assets));
        }
    }
    return jobs;
}

} // namespace resources
