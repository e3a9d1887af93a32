#include "sound/soundJob.hpp"

#include "sound/loudness.hpp"
#include "sound/mp3.hpp"

namespace resources {

Job soundJob(const SoundSource& sound, const Path& assets)
{
    if (const Path recording = assets / sound.output; exists(recording))
        return copyJob(recording, sound.output);

    return {{sound.output},
            sound.recipe + std::to_string(sound.loudness),
            [sound](Inputs& inputs, const Path& resourceTree) {
                const Samples samples = levelled(sound.synthesise(inputs), sound.loudness);
                writeFile(resourceTree / sound.output,
                          sound.loops ? encodeMp3Loop(samples) : encodeMp3(samples));
            }};
}

} // namespace resources
