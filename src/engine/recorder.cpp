/*
 * Saves what the microphone hears as a mono 16-bit WAV file. start() opens the microphone; stop()
 * closes it, receives all samples at once, drops a recording that is too short or silent, fades
 * its ends and writes the file. The destructor stops too, so a recording still under way is saved,
 * and the microphone and the documents must outlive the recorder.
 */
#include "engine/recorder.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Samples = device::Microphone::Samples;
constexpr int sampleRate = device::Microphone::sampleRate;

/// A brush of the button is too short for a syllable, and a muted microphone gives only zeros.
bool isEmpty(const Samples& samples)
{
    return samples.size() < sampleRate / 5 || std::ranges::all_of(samples, std::logical_not());
}

/// So that it does not click where it loops.
void fadeEnds(Samples& samples)
{
    // A hundredth of a second at each end. isEmpty() has turned away anything shorter than a
    // fifth, so the two stretches exist and do not overlap.
    constexpr int length = sampleRate / 100;
    for (int i = 0; i < length; ++i)
        for (std::int16_t* sample : {&samples[i], &samples[samples.size() - 1 - i]})
            *sample = static_cast<std::int16_t>(*sample * i / length);
}

std::string littleEndian(std::size_t value, int byteCount)
{
    std::string bytes;
    // The lowest byte goes first: 258 in two bytes gives 2, then 1. Higher bytes that do not fit
    // are dropped.
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string chunk(const char* name, const std::string& content)
{
    // The length leaves out the name and itself. The contents made here have an even length, so
    // they need no padding byte.
    return name + littleEndian(content.size(), 4) + content;
}

std::string wavOf(const Samples& samples)
{
    constexpr int pcm = 1;
    constexpr int channels = 1;
    constexpr std::size_t sampleBytes = 2;
    const std::string format = littleEndian(pcm, 2) + littleEndian(channels, 2) +
                               littleEndian(sampleRate, 4) + littleEndian(sampleRate * sampleBytes, 4) +
                               littleEndian(sampleBytes, 2) + littleEndian(8 * sampleBytes, 2);
    std::string data;
    for (const std::uint16_t sample : samples)
        data += littleEndian(sample, sampleBytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace

Recorder::Recorder(device::Microphone& microphone, device::Documents& documents, std::string name)
    : microphone_(microphone), documents_(documents), name_(std::move(name))
{
}

Recorder::~Recorder()
{
    stop();
}

void Recorder::start()
{
    // If the microphone does not open, the flag is false and stop() does nothing.
    isRecording_ = microphone_.open();
}

void Recorder::stop()
{
    // The flag is cleared at once, so a second stop, such as the destructor's, neither closes nor
    // writes again.
    if (!std::exchange(isRecording_, false))
        return;
    Samples samples = microphone_.close();
    if (isEmpty(samples))
        return;
    fadeEnds(samples);
    documents_.write(name_, wavOf(samples));
}

} // namespace engine
