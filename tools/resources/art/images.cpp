/*
 * Turns an image manifest into one job per entry. An output ending in ".pdf" becomes a vector
 * page; any other becomes a PNG and its twin of double size. The manifest is read at once to learn
 * the outputs, but the pictures are built only when a job runs.
 */
#include "art/art.hpp"
#include "art/picture.hpp"

#include <cairo-pdf.h>

namespace resources {
namespace {

void writeImageAndTwin(const Picture& picture, const Path& file)
{
    if (std::max(picture.width(), picture.height()) > maxImageSide)
        throw std::runtime_error("larger than " + std::to_string(maxImageSide) + " pixels on a side");
    // Draws once, at double size, and averages that down, so both files come from the same
    // rendering.
    const Bitmap twin = picture.atDoubleSize();
    twin.writePng(twinOf(file));
    twin.halved().writePng(file);
}

void writePage(const Picture& picture, const Path& file)
{
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page(
        cairo_pdf_surface_create(file.c_str(), picture.width(), picture.height()), cairo_surface_destroy);
    picture.draw(Context(cairo_create(page.get()), cairo_destroy).get());
    // Finishing writes out the rest of the file, so the status is checked after it to catch write
    // errors as well.
    cairo_surface_finish(page.get());
    if (const auto status = cairo_surface_status(page.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

Job imageJob(const std::string& output, const Json& entry, const Path& manifest)
{
    const bool isPage = output.ends_with(".pdf");
    return {isPage ? std::vector{output} : std::vector{output, twinOf(output)},
            manifest.string() + entry.dump(), [=](Inputs& inputs, const Path& resourceTree) {
                const auto write = isPage ? writePage : writeImageAndTwin;
                write(Picture(entry, manifest, inputs), resourceTree / output);
            }};
}

} // namespace

std::vector<Job> imageJobs(const Path& manifest)
{
    std::vector<Job> jobs;
    const Json entries = Inputs().readJson(manifest);
    for (const auto& [output, entry] : entries.items())
        jobs.push_back(imageJob(output, entry, manifest));
    return jobs;
}

} // namespace resources
