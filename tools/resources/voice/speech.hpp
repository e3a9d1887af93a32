#pragma once

#include "job.hpp"
#include "sound/samples.hpp"

namespace resources {

/// Has a speaker of "words/speakers.json" say `text`, a little slower than normal speech.
/// Throws if the result is silent, or if the speaker cannot read the text.
Samples speak(const Json& speaker, const std::string& text);

} // namespace resources
