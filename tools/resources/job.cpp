/*
 * Brings a resource tree up to date by running the jobs whose outputs are missing or whose stamp
 * no longer matches. `build` first removes stray files, then spreads the jobs over threads; each
 * run reads through its own `Inputs`, which collects content hashes, and these go into the stamp
 * when the job succeeds. The next build compares them with the files as they are then. Staleness
 * thus depends on content, not on file times.
 */
#include "job.hpp"

#include <atomic>
#include <iostream>
#include <set>
#include <thread>

namespace resources {
namespace {

std::size_t hashOf(const std::string& content)
{
    return std::hash<std::string>{}(content);
}

/// What the last successful run of a job depended on.
class Stamp {
public:
    // Stamps lie beside the tree, in "out.stamps" for a tree "out", where `removeStrays` does not
    // look.
    Stamp(const Job& job, const Path& resourceTree)
        : file_(Path(resourceTree.string() + ".stamps") / (job.outputs.front() + ".stamp")),
          recipe_(hashOf(job.recipe) ^ builderHash())
    {
    }

    bool isFresh() const
    {
        if (!exists(file_))
            return false;
        // With exceptions off, a damaged stamp parses to a discarded value, which is no object and
        // so counts as stale.
        const Json stamp = Json::parse(readFile(file_), nullptr, false);
        if (!stamp.is_object() || stamp.at("recipe") != recipe_)
            return false;
        for (const auto& [input, hash] : stamp.at("inputs").items())
            if (!exists(Path(input)) || hash != hashOf(readFile(input)))
                return false;
        return true;
    }

    void erase() const { remove(file_); }

    void write(const Inputs& inputs) const
    {
        writeFile(file_, Json{{"recipe", recipe_}, {"inputs", inputs.hashes()}}.dump());
    }

private:
    // Mixed into each recipe hash, so that a rebuilt tool runs all jobs again. The static makes
    // the threads share one reading of the executable.
    static std::size_t builderHash()
    {
        static const std::size_t hash = hashOf(readFile("/proc/self/exe"));
        return hash;
    }

    Path file_;
    std::size_t recipe_;
};

bool runIfStale(const Job& job, const Path& resourceTree)
{
    const Stamp stamp(job, resourceTree);
    const auto isBuilt = [&](const std::string& output) { return exists(resourceTree / output); };
    if (std::ranges::all_of(job.outputs, isBuilt) && stamp.isFresh())
        return false;

    // Erased before the work starts: if the job fails or is interrupted, half-made outputs have no
    // stamp to pass as fresh.
    stamp.erase();
    for (const auto& output : job.outputs)
        create_directories((resourceTree / output).parent_path());
    Inputs inputs;
    try {
        job.run(inputs, resourceTree);
    } catch (const std::exception& error) {
        throw std::runtime_error(job.outputs.front() + ": " + error.what());
    }
    stamp.write(inputs);
    return true;
}

void removeStrays(const std::vector<Job>& jobs, const Path& resourceTree)
{
    // Two jobs with the same output would overwrite each other in whatever order the threads ran,
    // so this stops the build before anything is deleted.
    std::set<Path> wanted;
    for (const auto& job : jobs)
        for (const auto& output : job.outputs)
            if (!wanted.insert(resourceTree / output).second)
                throw std::runtime_error(output + " has two sources");
    // The empty ending matches every file.
    for (const auto& file : findFiles(resourceTree, ""))
        if (!wanted.contains(file))
            remove(file);
}

} // namespace

std::string Inputs::read(const Path& file)
{
    std::string content = readFile(file);
    // Hashes the very content handed to the job, so a file that changes during the run looks stale
    // next time.
    hashes_[file.lexically_normal().string()] = hashOf(content);
    return content;
}

Json Inputs::readJson(const Path& file)
{
    try {
        return Json::parse(read(file));
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Job copyJob(const Path& source, const std::string& output)
{
    return {{output}, source.string(), [=](Inputs& inputs, const Path& resourceTree) {
                if (source.extension() == ".json")
                    inputs.readJson(source); // A syntax error belongs to the build, not to a child's screen.
                writeFile(resourceTree / output, inputs.read(source));
            }};
}

bool build(const std::vector<Job>& jobs, const Path& resourceTree)
{
    removeStrays(jobs, resourceTree);
    std::atomic<int> ran = 0;
    const bool succeeded =
        inParallel(jobs.size(), [&](std::size_t i) { ran += runIfStale(jobs[i], resourceTree) ? 1 : 0; });
    if (ran > 0)
        std::cout << "resources: " << ran << " of " << jobs.size() << " built\n";
    return succeeded;
}

bool inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto worker = [&] {
        // The atomic counter hands each index to one thread. A call that throws is reported and
        // the thread goes on with the next index.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                // Joined into one string first, so that messages from several threads are less
                // likely to mix.
                std::cerr << "error: " + std::string(error.what()) + "\n";
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& thread : threads)
        thread = std::jthread(worker);
    // Destroying a jthread joins it, so `succeeded` is final when it is read.
    threads.clear();
    return succeeded;
}

} // namespace resources
