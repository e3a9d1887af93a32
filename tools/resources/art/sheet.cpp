/*
 * Builds sprite sheets: images that hold many trimmed frames, and JSON modules that tell where
 * each lies. Adding a frame draws it, trims it and stores its pixels unless they are already
 * there; packing then places the stored bitmaps. Places and sizes are kept at base resolution
 * while the bitmaps have double size, so modules and images scale the same numbers.
 */
#include "art/art.hpp"
#include "art/packer.hpp"
#include "art/picture.hpp"

namespace resources {
namespace {

/// A module without an image is bound by no texture size.
constexpr int maxModuleSide = 8192;

struct Frame {
    std::string name;
    Picture picture;
    /// The part of the picture that is stored, at base resolution.
    PixelRect ink;
    // Index into both `stored_` and `places_`; several frames may share one.
    std::size_t stored = 0;
};

// Complete once constructed: frames are added, sorted and packed there, and the other public
// methods only read.
class Sheet {
public:
    Sheet(const Path& manifest, Inputs& inputs, int maxSide)
    {
        const Json entries = inputs.readJson(manifest).at("frames");
        for (const auto& [name, entry] : entries.items()) {
            try {
                add(name, Picture(entry, manifest, inputs));
            } catch (const std::exception& error) {
                // Adds the frame's name, which errors from deeper down do not carry.
                throw std::runtime_error("frame \"" + name + "\": " + error.what());
            }
        }
        // The suffix affects the order: "a-b.png" comes before "a.png", as '-' sorts before '.',
        // though "a" alone would come before "a-b". This order numbers the frames in the module.
        std::ranges::sort(frames_, {}, [](const Frame& frame) { return frame.name + ".png"; });
        // Until here `places_` holds the ink areas; packing keeps their sizes and overwrites their
        // positions. Each frame's own `ink` keeps the original offset.
        size_ = pack(places_, maxSide);
    }

    Bitmap imageAtDoubleSize() const
    {
        Bitmap image(2 * size_.width, 2 * size_.height);
        // Doubled places are even, so when the sheet is halved no block of two by two pixels mixes
        // two frames.
        for (std::size_t i = 0; i < stored_.size(); ++i)
            image.paste(stored_[i], 2 * places_[i].x, 2 * places_[i].y);
        return image;
    }

    Json module(int scale) const
    {
        Json records = Json::array();
        Json frameIndex = Json::object();
        for (const auto& frame : frames_) {
            records.push_back(record(frame, scale));
            // Taken after the push, so indices count from 1.
            frameIndex[frame.name] = records.size();
        }
        return {{"sheet",
                 {{"frames", records},
                  {"sheetContentWidth", size_.width * scale},
                  {"sheetContentHeight", size_.height * scale}}},
                {"frameIndex", frameIndex}};
    }

private:
    void add(const std::string& name, const Picture& picture)
    {
        // An equal picture is found before anything is drawn.
        if (const auto same = std::ranges::find(frames_, picture, &Frame::picture); same != frames_.end()) {
            frames_.push_back({name, picture, same->ink, same->stored});
            return;
        }
        const Bitmap whole = picture.atDoubleSize();
        const PixelRect area = whole.evenInkArea();
        // Divides exactly, as evenInkArea gives even numbers: an area at 6, 4 of 20 by 10 becomes
        // 3, 2 and 10 by 5.
        const PixelRect ink{area.x / 2, area.y / 2, area.width / 2, area.height / 2};
        Bitmap trimmed = whole.cropped(area);
        // Different pictures can trim to the same pixels, for instance one shape at two positions.
        // They share the stored bitmap but keep their own ink offsets.
        const std::size_t index = std::ranges::find(stored_, trimmed) - stored_.begin();
        if (index == stored_.size()) {
            stored_.push_back(std::move(trimmed));
            places_.push_back(ink);
        }
        frames_.push_back({name, picture, ink, index});
    }

    Json record(const Frame& frame, int scale) const
    {
        const PixelRect& place = places_[frame.stored];
        std::map<std::string, int> fields{
            {"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
        // A frame stored at full size needs no source fields. For a trimmed one they give the full
        // size and where the stored part lies in it.
        if (place.width != frame.picture.width() || place.height != frame.picture.height())
            fields.insert({{"sourceX", frame.ink.x},
                           {"sourceY", frame.ink.y},
                           {"sourceWidth", frame.picture.width()},
                           {"sourceHeight", frame.picture.height()}});
        for (auto& [name, value] : fields)
            value *= scale;
        return fields;
    }

    std::vector<Frame> frames_;
    std::vector<Bitmap> stored_;
    std::vector<PixelRect> places_;
    PixelRect size_;
};

// Accepts one path, a list of paths or none.
std::vector<std::string> imagePathsOf(const Json& manifest)
{
    const Json image = manifest.value("image", Json::array());
    return image.is_string() ? Json::array({image}) : image;
}

} // namespace

Job sheetJob(const Path& manifest)
{
    // Read now because the job must name its outputs before it runs; the frames are read again in
    // the run, through the Inputs given to it.
    const Json description = Inputs().readJson(manifest);
    const std::string name = description.at("module");
    const std::string module = name + ".json";
    const std::string twinModule = description.value("twin", name + "@2x") + ".json";
    // Scales the numbers of the twin module only; the twin image has double size whatever this
    // says.
    const int twinScale = description.value("twinScale", 2);
    const std::vector<std::string> images = imagePathsOf(description);

    Job job{{module, twinModule}, manifest.string()};
    for (const auto& image : images)
        job.outputs.insert(job.outputs.end(), {image, twinOf(image)});
    job.run = [=](Inputs& inputs, const Path& resourceTree) {
        const Sheet sheet(manifest, inputs, images.empty() ? maxModuleSide : maxImageSide);
        writeFile(resourceTree / module, sheet.module(1).dump());
        writeFile(resourceTree / twinModule, sheet.module(twinScale).dump());
        // Every listed path gets the same image.
        for (const auto& image : images) {
            const Bitmap twin = sheet.imageAtDoubleSize();
            twin.writePng(resourceTree / twinOf(image));
            twin.halved().writePng(resourceTree / image);
        }
    };
    return job;
}

} // namespace resources
