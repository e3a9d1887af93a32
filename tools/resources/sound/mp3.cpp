#include "sound/mp3.hpp"

#include <lame/lame.h>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace resources {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder openEncoder()
{
    // Below 64 kbit/s a frame is too small for the tag that tells a decoder what padding to drop.
    constexpr int kilobitsPerSecond = 96;
    constexpr int quickQuality = 5;

    // LAME fills tables that all its encoders share while one is set up.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_quality(encoder.get(), quickQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Samples& samples)
{
    const Encoder encoder = openEncoder();
    const int count = static_cast<int>(samples.size());
    const int capacity = count + count / 4 + 2 * 7200; // The worst case that lame.h gives, and the flush.
    std::vector<unsigned char> bytes(capacity);

    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), count,
                                                     bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    // The tag is known only now, and replaces the blank first frame.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace resources
