#pragma once

#include "job.hpp"

namespace resources {

/// Makes the voices of a "*.words.json", and the text table of their written forms if it names one.
std::vector<Job> wordJobs(const Path& manifest, const Path& assets);

} // namespace resources
