#include "voice/speech.hpp"

#include "voice/program.hpp"

#include <cstring>
#include <regex>

namespace resources {
namespace {

constexpr auto espeakWordsPerMinute = "135";
constexpr auto fliteStretch = "duration_stretch=1.25";
/// In decibels. Flite's pauses hold a hiss, which must neither be kept nor pass for a word.
constexpr double hiss = -42;
/// An "f" or a "th" is no louder than that hiss.
constexpr double marginSeconds = 0.1;

/// Both synthesisers write 16-bit mono behind the plain 44-byte header.
Samples decodeWave(const std::string& wave)
{
    constexpr std::size_t rateOffset = 24;
    constexpr std::size_t headerSize = 44;
    if (wave.size() <= headerSize)
        return {};

    std::int32_t rate = 0;
    std::memcpy(&rate, &wave[rateOffset], sizeof rate);
    Samples samples;
    for (std::size_t at = headerSize; at + 1 < wave.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &wave[at], sizeof sample);
        samples.push_back(static_cast<float>(sample) / 32768);
    }
    return upsampled(samples, rate);
}

/// eSpeak reports success whatever it made of a text, so its trace of rules and phonemes is examined.
void checkReading(const std::string& voice, const std::string& text)
{
    const std::string trace = outputOf({"espeak-ng", "-q", "-X", "-v", voice, "--", text});
    const auto traceHas = [&](const std::string& part) { return trace.find(part) != std::string::npos; };
    if (traceHas("(en)"))
        throw std::runtime_error("\"" + text + "\" falls into English: give it a spoken form");

    // The names of letters and symbols are filed under "_". A doubtful word is spelled unless it is
    // translated.
    static const std::regex doubtful(R"(Unpronouncable\? ('[^']*'))");
    const auto isSpelled = [&](const std::smatch& word) { return !traceHas("Translate " + word.str(1)); };
    if (traceHas("Found: '_") ||
        std::any_of(std::sregex_iterator(trace.begin(), trace.end(), doubtful), {}, isSpelled))
        throw std::runtime_error("\"" + text + "\" is spelled out: give it a spoken form");
}

std::string waveOf(const Json& speaker, const std::string& text)
{
    if (speaker.contains("flite"))
        return outputOf(
            {"flite", "-voice", speaker["flite"], "--setf", fliteStretch, "-t", text, "-o", "/dev/stdout"});

    const std::string voice = speaker.at("espeak");
    checkReading(voice, text);
    return outputOf({"espeak-ng", "--stdout", "-s", espeakWordsPerMinute, "-v", voice, "--", text});
}

} // namespace

Samples speak(const Json& speaker, const std::string& text)
{
    const Samples samples = decodeWave(waveOf(speaker, text));
    if (std::ranges::none_of(samples, [](float sample) { return sample > gainOf(hiss); }))
        throw std::runtime_error("\"" + text + "\" is silent");
    return trimmed(samples, hiss, marginSeconds);
}

} // namespace resources
