#pragma once

#include "job.hpp"

namespace resources {

/// No image may be larger on a side, at base resolution; its twin is twice that.
constexpr int maxImageSide = 2048;

/// Makes the sheet images and modules of a "*.sheet.json".
Job sheetJob(const Path& manifest);

/// Makes the images and PDF pages of an "*.images.json".
std::vector<Job> imageJobs(const Path& manifest);

/// Draws every picture of the manifests and drawings, each over its name, into one PNG file.
void drawContactSheet(const std::vector<Path>& sources, const Path& file);

} // namespace resources
