/*
 * Adds up sine waves into a tone. The pitch of every sample is worked out first, then each partial
 * runs through the whole sound at its own multiple of that pitch. The sum is not scaled, so it may
 * exceed full scale.
 */
#include "sound/tone.hpp"

#include "sound/curve.hpp"

#include <numbers>

namespace resources {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double concertPitch = 440;
constexpr double highestPartial = 12000;

struct Partial {
    double ratio;
    double gain;
    /// The seconds in which it falls by 60 dB.
    double decay = std::numeric_limits<double>::infinity();
};

std::vector<Partial> partialsOf(const Json& recipe, double pitch)
{
    std::vector<Partial> partials;
    if (recipe.contains("buzz")) {
        const double decibelsPerOctave = recipe.at("buzz");
        // At 440 Hz this gives 27 harmonics. With -6 dB per octave, the second lies at -6 dB and
        // the fourth at -12.
        for (double ratio = 1; ratio * pitch < highestPartial; ++ratio)
            partials.push_back({ratio, gainOf(decibelsPerOctave * std::log2(ratio))});
        return partials;
    }
    for (const Json& row : recipe.at("partials")) {
        Partial partial{row.at(0), gainOf(row.at(1))};
        if (row.size() > 2)
            partial.decay = row.at(2);
        if (partial.ratio * pitch < highestPartial)
            partials.push_back(partial);
    }
    return partials;
}

std::vector<double> pitchesOf(const Json& recipe, double semitones)
{
    std::vector<double> pitches(sampleCount(recipe.at("seconds")));
    const Curve pitch(recipe.value("pitch", Json(concertPitch)), pitches.size());
    const Json vibrato = recipe.value("vibrato", Json{{"rate", 0}, {"semitones", 0}});
    const double rate = vibrato.at("rate");
    const Curve depth(vibrato.at("semitones"), pitches.size());
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double bend = depth.at(i) * std::sin(turn * rate * i / sampleRate);
        pitches[i] = pitch.at(i) * std::exp2((semitones + bend) / 12);
    }
    return pitches;
}

} // namespace

Samples tone(const Json& recipe, double semitones)
{
    const auto pitches = pitchesOf(recipe, semitones);
    // An empty range has no minimum, so that is tested first. A pitch of zero would keep the
    // "buzz" loop from ending.
    if (pitches.empty() || std::ranges::min(pitches) <= 0)
        throw std::runtime_error("a tone needs a length and a pitch above zero");

    Samples samples(pitches.size());
    // The highest pitch decides which partials are left out, so that none crosses the limit while
    // the pitch moves.
    for (auto [ratio, gain, decay] : partialsOf(recipe, std::ranges::max(pitches))) {
        // With a decay of 1 s, 44100 of these factors multiply to 0.001; an infinite decay gives a
        // factor of 1.
        const double fall = gainOf(-60 / (decay * sampleRate));
        double phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] += static_cast<float>(gain) * std::sin(static_cast<float>(turn * phase));
            // The phase is summed step by step, so the wave does not jump when the pitch changes.
            // A step stays below 12000 / 44100 of a turn, so taking off one turn is enough.
            phase += ratio * pitches[i] / sampleRate;
            phase -= phase >= 1 ? 1 : 0;
            gain *= fall;
        }
    }
    return samples;
}

int semitonesOf(const std::string& note)
{
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const auto step = scale.find(note.front());
    const std::string accidental = note.size() > 2 ? note.substr(1, note.size() - 2) : "";
    if (step == scale.npos || !std::isdigit(note.back()) ||
        !(accidental.empty() || accidental == "#" || accidental == "b"))
        throw std::runtime_error("\"" + note + "\" is not a note");
    const int octaves = note.back() - '4';
    // The index in `scale` counts semitones above C, with A at 9: "C5" gives 12 + 0 - 9 = 3, and
    // "Bb3" gives -12 + 11 - 9 - 1 = -11.
    return 12 * octaves + static_cast<int>(step - scale.find('A')) + (accidental == "#") -
           (accidental == "b");
}

} // namespace resources
