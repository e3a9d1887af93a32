/*
 * Builds a sound by walking down its recipe: each level takes over the options of the parts it is
 * like, makes its raw samples, repeats them and applies effects. Mixes, tunes and scatters render
 * further recipes for their samples, so the walk recurses, and transpositions add up on the way
 * down. One source of random numbers serves the whole walk, which makes the order of rendering
 * part of the result. At the end the sound is either wrapped into a loop or trimmed.
 */
#include "sound/synthesiser.hpp"

#include "sound/effects.hpp"
#include "sound/loudness.hpp"
#include "sound/tone.hpp"

#include <set>
#include <sstream>

namespace resources {
namespace {

void rejectUnknownOptions(const Json& recipe)
{
    static const std::set<std::string> known{
        "about",  "at",      "bands",   "beat",   "buzz",      "count", "fade",     "gain",  "highPass",
        "level",  "loop",    "lowPass", "mix",    "noise",     "on",    "partials", "pitch", "repeat",
        "reverb", "scatter", "seconds", "spread", "transpose", "tune",  "vibrato",  "wander"};
    // Only this level's options are checked; a nested recipe gets its turn when it is rendered.
    // "like" is not in the list because it has been resolved by now.
    for (const auto& option : recipe.items())
        if (!known.contains(option.key()))
            throw std::runtime_error("unknown option \"" + option.key() + "\"");
}

/// One value or a list of them, as a list.
Json listOf(const Json& value)
{
    return value.is_array() ? value : Json::array({value});
}

Samples repeated(const Samples& once, const Json& options)
{
    Samples result;
    for (int i = 0; i < options.at("times").get<int>(); ++i)
        mixInto(result, once, sampleCount(i * options.at("every").get<double>()));
    return result;
}

/// What sounds past the loop's end comes round to its start.
Samples wrapped(const Samples& samples, std::size_t length)
{
    if (length == 0)
        throw std::runtime_error("a loop needs a length");
    // A sound shorter than the loop leaves silence at the end. With a length of 100, sample 250 is
    // added to sample 50.
    Samples loop(length);
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % length] += samples[i];
    return loop;
}

class Synthesiser {
public:
    explicit Synthesiser(const Json& parts) : parts_(parts) {}

    Samples render(const Json& nameOrRecipe, double semitones)
    {
        const Json recipe = resolved(nameOrRecipe);
        Samples samples = source(recipe, semitones + recipe.value("transpose", 0.0));
        if (recipe.contains("repeat"))
            samples = repeated(samples, recipe.at("repeat"));
        // Effects follow the repeats, so they treat the whole series as one sound.
        applyEffects(samples, recipe, dice_);
        return samples;
    }

private:
    Json resolved(const Json& recipe) const
    {
        Json result = recipe.is_string() ? Json{{"like", recipe}} : recipe;
        // The nearer recipe wins option by option, and a nested object is replaced whole. "like"
        // is erased before the merge so that the part's own "like" comes through and the next turn
        // follows it.
        while (result.contains("like")) {
            const std::string name = result.at("like");
            if (!parts_.contains(name))
                throw std::runtime_error("no part is called \"" + name + "\"");
            result.erase("like");
            Json base = parts_.at(name);
            base.update(result);
            result = std::move(base);
        }
        rejectUnknownOptions(result);
        return result;
    }

    Samples source(const Json& recipe, double semitones)
    {
        // The first match decides, so a recipe that inherits a "mix" stays a mix even if it adds a
        // "tune". Noise takes no semitones: transposing it changes nothing.
        if (recipe.contains("mix"))
            return mix(recipe.at("mix"), semitones);
        if (recipe.contains("tune"))
            return tune(recipe, semitones);
        if (recipe.contains("scatter"))
            return scatter(recipe, semitones);
        if (recipe.contains("noise"))
            return noise(recipe.at("seconds"));
        return tone(recipe, semitones);
    }

    Samples noise(double seconds)
    {
        Samples samples(sampleCount(seconds));
        for (float& sample : samples)
            sample = static_cast<float>(dice_.between(-1, 1));
        return samples;
    }

    /// Layers are made equally loud first, so that a "gain" says how they sound beside each other.
    Samples mix(const Json& layers, double semitones)
    {
        Samples whole;
        for (const Json& entry : layers) {
            // Resolved here already, because "gain" and "at" may come from the part that the layer
            // is like.
            const Json layer = resolved(entry);
            const Samples samples = render(layer, semitones);
            // A layer measured at -26 with a "gain" of -3 is raised by 23 dB, which brings it to
            // -3.
            const double gain = gainOf(layer.value("gain", 0.0) - layerLoudnessOf(samples));
            for (const double start : listOf(layer.value("at", Json(0))))
                mixInto(whole, samples, sampleCount(start), gain);
        }
        return whole;
    }

    Samples tune(const Json& recipe, double semitones)
    {
        Samples whole;
        double time = 0;
        for (const std::string line : listOf(recipe.at("tune"))) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                // A "." rests for one beat and a "|" takes no time. With a beat of 0.5, "C4+E4 . |
                // G4" puts the chord at 0 s and G4 at 1 s.
                if (word != "." && word != "|")
                    mixInto(whole, chord(word, recipe.at("on"), semitones), sampleCount(time));
                if (word != "|")
                    time += recipe.at("beat").get<double>();
            }
        }
        return whole;
    }

    Samples chord(const std::string& notes, const Json& instrument, double semitones)
    {
        Samples whole;
        std::istringstream stream(notes);
        for (std::string note; std::getline(stream, note, '+');)
            mixInto(whole, render(instrument, semitones + semitonesOf(note)), 0);
        return whole;
    }

    /// Each one falls at random within its own share of the time, which leaves neither holes nor heaps.
    Samples scatter(const Json& recipe, double semitones)
    {
        const int count = recipe.at("count");
        const double share = recipe.at("seconds").get<double>() / count;
        const double pitchSpread = recipe.at("spread").at("semitones");
        const double gainSpread = recipe.at("spread").at("decibels");
        Samples whole;
        for (int i = 0; i < count; ++i) {
            // With 4 sounds in 2 seconds, the second starts between 0.5 and 1 s. The draws stand
            // in separate statements because their order decides which number each one gets.
            const double start = share * dice_.between(i, i + 1);
            const double gain = gainOf(dice_.between(-gainSpread, 0));
            const double shift = dice_.between(-pitchSpread, pitchSpread);
            mixInto(whole, render(recipe.at("scatter"), semitones + shift), sampleCount(start), gain);
        }
        return whole;
    }

    const Json& parts_;
    Dice dice_;
};

} // namespace

Samples synthesise(const Json& recipe, const Json& parts)
{
    const Samples samples = Synthesiser(parts).render(recipe, 0);
    // A loop is not trimmed, since that would change its length and fade its seam.
    return recipe.contains("loop") ? wrapped(samples, sampleCount(recipe.at("loop"))) : trimmed(samples);
}

} // namespace resources
