#pragma once

#include "job.hpp"

namespace resources {

/// Makes the sounds of a "*.sounds.json".
std::vector<Job> recipeJobs(const Path& manifest, const Path& assets);

} // namespace resources
