#pragma once

#include "files.hpp"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace resources {

using Json = nlohmann::json;

/// Reads source files for a job and remembers them, so that the job runs again when one changes.
class Inputs {
public:
    std::string read(const Path& file);
    Json readJson(const Path& file);

    const std::map<std::string, std::size_t>& hashes() const { return hashes_; }

private:
    std::map<std::string, std::size_t> hashes_;
};

struct Job {
    /// Paths in the resource tree; the first one names the job.
    std::vector<std::string> outputs;
    /// Whatever decides the outputs besides the files that `run` reads.
    std::string recipe;
    std::function<void(Inputs&, const Path& resourceTree)> run;
};

Job copyJob(const Path& source, const std::string& output);

/// Runs the jobs that are out of date and deletes what no job makes. Returns false if one failed.
bool build(const std::vector<Job>& jobs, const Path& resourceTree);

/// Calls `work` with 0 to count - 1 on all cores. Prints what a call throws; returns false if any did.
bool inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace resources
