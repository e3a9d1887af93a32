#include "sound/mp3.hpp"

#include <array>
#include <lame/lame.h>
#include <memory>
#include <mpg123.h>
#include <mutex>
#include <span>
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

/// An encoder blurs the step from silence into a sound and back, which ticks at a loop's seam. So it gets
/// this many samples of the sound's other end on either side, and the tag tells the decoder to drop them.
constexpr std::size_t margin = 1152;

Samples withMargins(const Samples& samples)
{
    Samples result(samples.size() + 2 * margin);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = samples[(i + samples.size() - margin % samples.size()) % samples.size()];
    return result;
}

unsigned crc16(std::span<const unsigned char> bytes)
{
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
    }
    return crc;
}

/// The LAME tag counts the samples to drop before and after the sound in 12 bits each.
void declareMargins(std::span<unsigned char> tagFrame, const Encoder& encoder)
{
    constexpr std::size_t countsAt = 162; // In a mono MPEG-1 frame.
    constexpr std::size_t checksumAt = 175;

    const std::size_t before = lame_get_encoder_delay(encoder.get()) + margin;
    const std::size_t after = lame_get_encoder_padding(encoder.get()) + margin;
    tagFrame[countsAt] = before >> 4;
    tagFrame[countsAt + 1] = before << 4 | after >> 8;
    tagFrame[countsAt + 2] = after;
    const unsigned checksum = crc16(tagFrame.first(checksumAt));
    tagFrame[checksumAt] = checksum >> 8;
    tagFrame[checksumAt + 1] = checksum;
}

std::vector<unsigned char> framesOf(const Samples& samples, const Encoder& encoder)
{
    const int count = static_cast<int>(samples.size());
    const int capacity = count + count / 4 + 2 * 7200; // The worst case that lame.h gives, and the flush.
    std::vector<unsigned char> bytes(capacity);

    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), count,
                                                     bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    // The tag is known only now, and replaces the blank first frame.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    bytes.resize(size);
    return bytes;
}

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

std::runtime_error decoderError(const Decoder& decoder)
{
    return std::runtime_error(std::string("the MP3 decoder failed: ") + mpg123_strerror(decoder.get()));
}

/// Reads what the decoder can make of the bytes fed to it.
Samples decoded(const Decoder& decoder)
{
    Samples samples;
    std::array<float, 4096> buffer{};
    for (;;) {
        std::size_t size = 0;
        const int result = mpg123_read(decoder.get(), buffer.data(), sizeof buffer, &size);
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + size / sizeof(float));
        if (result == MPG123_NEED_MORE || result == MPG123_DONE)
            return samples;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            throw decoderError(decoder);
    }
}

} // namespace

std::string encodeMp3(const Samples& samples)
{
    const auto bytes = framesOf(samples, openEncoder());
    return {bytes.begin(), bytes.end()};
}

std::string encodeMp3Loop(const Samples& samples)
{
    const Encoder encoder = openEncoder();
    auto bytes = framesOf(withMargins(samples), encoder);
    declareMargins(bytes, encoder);
    return {bytes.begin(), bytes.end()};
}

Samples decodeMp3(const std::string& bytes)
{
    int error = MPG123_OK;
    const Decoder decoder(mpg123_new(nullptr, &error), mpg123_delete);
    if (!decoder)
        throw std::runtime_error(std::string("no MP3 decoder: ") + mpg123_plain_strerror(error));
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), sampleRate, MPG123_MONO, MPG123_ENC_FLOAT_32);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (mpg123_open_feed(decoder.get()) != MPG123_OK ||
        mpg123_feed(decoder.get(), data, bytes.size()) != MPG123_OK)
        throw decoderError(decoder);
    Samples samples = decoded(decoder);
    if (samples.empty())
        throw std::runtime_error("it holds no MP3 audio");
    return samples;
}

} // namespace resources
