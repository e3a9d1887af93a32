/*
 * Changes a sound in place as its recipe asks. Effects on the level multiply the samples and keep
 * the length; filters and the reverberator first append silence for their tails to ring into.
 * Settings that move over time are read through `Curve`, which spreads its values over the length
 * it is given. The order of the steps is fixed in `applyEffects`, whatever the order of the
 * recipe's keys.
 */
#include "sound/effects.hpp"

#include "sound/curve.hpp"
#include "sound/filter.hpp"

#include <numbers>

namespace resources {
namespace {

void shapeLevel(Samples& samples, const Json& values)
{
    const Curve level(values, samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(level.at(i));
}

// Half a cosine wave: the factor is 0 at the first sample and 0.5 halfway. Taking any iterator
// lets `fade` pass a reverse one to fade out the end.
void fadeIn(auto sample, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        *sample++ *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / length));
}

void fade(Samples& samples, const Json& seconds)
{
    fadeIn(samples.begin(), std::min(sampleCount(seconds.at(0)), samples.size()));
    fadeIn(samples.rbegin(), std::min(sampleCount(seconds.at(1)), samples.size()));
}

/// Lets the level stray at random, and end where it began.
void wander(Samples& samples, const Json& options, Dice& dice)
{
    // A rate of 2 over 3 seconds gives 6 steps and 7 random levels; the first one repeated at the
    // end makes 8 values, so a loop joins without a jump.
    const double steps = options.at("rate").get<double>() * samples.size() / sampleRate;
    const double decibels = options.at("decibels");
    std::vector<double> levels(static_cast<std::size_t>(steps) + 1);
    for (double& level : levels)
        level = gainOf(dice.between(-decibels, decibels));
    levels.push_back(levels.front());
    shapeLevel(samples, levels);
}

// `output` selects which of the filter's three results is kept.
Samples filtered(Samples samples, const Json& frequencies, double q, double Filter::Output::*output)
{
    constexpr std::size_t samplesPerTuning = 16;
    constexpr double ringSeconds = 0.05;

    // Built before the sound is lengthened, so the curve spans the original sound and the tail
    // keeps its last frequency.
    const Curve frequency(frequencies, samples.size());
    Filter filter(frequency.at(0), q);
    samples.resize(samples.size() + sampleCount(ringSeconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Tuning computes a tangent, so it is done once in 16 samples; the filter's memory carries
        // on across it.
        if (i % samplesPerTuning == 0)
            filter.tune(frequency.at(i), q);
        samples[i] = static_cast<float>(filter.next(samples[i]).*output);
    }
    return samples;
}

Samples throughBands(const Samples& samples, const Json& bands)
{
    Samples sum;
    // Each band is a frequency, a q and a gain in decibels. All of them filter the same input side
    // by side, and their sum replaces the sound.
    for (const Json& band : bands)
        mixInto(sum, filtered(samples, band.at(0), band.at(1), &Filter::Output::band), 0, gainOf(band.at(2)));
    return sum;
}

/// Schroeder's reverberator: echoes of unrelated lengths that grow duller, smeared by all-pass filters.
void reverberate(Samples& samples, const Json& options)
{
    constexpr float brightness = 0.7F;
    constexpr float smear = 0.6F;
    constexpr std::array<std::size_t, 6> echoDelays{1117, 1277, 1423, 1559, 1733, 1907};
    constexpr std::array<std::size_t, 3> smearDelays{557, 341, 127};

    const double seconds = options.at("seconds");
    samples.resize(samples.size() + sampleCount(seconds));
    Samples room;
    for (const std::size_t delay : echoDelays) {
        // Chosen so that an echo falls by 60 dB in `seconds`: if one trip takes a fiftieth of that
        // time, it loses 1.2 dB.
        const double feedback = gainOf(-60.0 * delay / (seconds * sampleRate));
        Samples echo(samples.size());
        float dulled = 0;
        for (std::size_t i = delay; i < echo.size(); ++i) {
            // A one-pole low-pass inside the loop, so the treble fades faster with every trip.
            dulled += brightness * (echo[i - delay] - dulled);
            echo[i] = samples[i - delay] + static_cast<float>(feedback) * dulled;
        }
        // Repeats scaled by `feedback` add up to a power of 1 / (1 - feedback²); this evens that
        // out between the delays and shares it among the six.
        mixInto(room, echo, 0, std::sqrt((1 - feedback * feedback) / echoDelays.size()));
    }
    for (const std::size_t delay : smearDelays) {
        // The filter needs the old input as well as its own output, and `room` is overwritten as
        // it goes. A single 1 becomes -0.6 at once, 0.64 after one delay and 0.384 after two.
        const Samples input = room;
        for (std::size_t i = 0; i < room.size(); ++i)
            room[i] = -smear * input[i] + (i < delay ? 0 : input[i - delay] + smear * room[i - delay]);
    }
    mixInto(samples, room, 0, gainOf(options.at("gain")));
}

} // namespace

// Fades come before the filters because those lengthen the sound, and a fade-out would then fall
// on the tail. Only `wander` draws from the dice, so adding it to a recipe changes what later
// draws from the same dice give.
void applyEffects(Samples& samples, const Json& recipe, Dice& dice)
{
    if (recipe.contains("level"))
        shapeLevel(samples, recipe.at("level"));
    if (recipe.contains("wander"))
        wander(samples, recipe.at("wander"), dice);
    if (recipe.contains("fade"))
        fade(samples, recipe.at("fade"));
    if (recipe.contains("bands"))
        samples = throughBands(samples, recipe.at("bands"));
    if (recipe.contains("lowPass"))
        samples = filtered(std::move(samples), recipe.at("lowPass"), Filter::flatQ, &Filter::Output::low);
    if (recipe.contains("highPass"))
        samples = filtered(std::move(samples), recipe.at("highPass"), Filter::flatQ, &Filter::Output::high);
    if (recipe.contains("reverb"))
        reverberate(samples, recipe.at("reverb"));
}

} // namespace resources
