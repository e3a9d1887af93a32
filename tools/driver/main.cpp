/*
 * Runs the app's harness from the command line. The options build one Harness, and each line of
 * standard input then goes to runCommand on it, so later commands see the state that earlier ones
 * left. Each answer goes out as JSON; an exception that reaches main is printed to standard error
 * and ends the program with 1.
 */
#include "driver/commands.hpp"

#include <iostream>
#include <sstream>

namespace {

constexpr auto usage = "usage: kivo-drive [--screen 1200x800] [--platform Android|iOS] [--language en] "
                       "[--store google] [--documents DIR] [--seed N] [--online]";

void setScreen(driver::Options& options, const std::string& size)
{
    constexpr int maxSide = 8192;
    char times = 0;
    // "1200x800" reads as 1200, 'x' and 800. The separator and both sides are checked together
    // afterwards.
    std::istringstream(size) >> options.width >> times >> options.height;
    const auto [shortSide, longSide] = std::minmax(options.width, options.height);
    if (times != 'x' || shortSide < 1 || longSide > maxSide)
        throw std::invalid_argument(usage);
}

driver::Options parseOptions(const std::vector<std::string>& words)
{
    driver::Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator on to the option's value, so the loop's increment then
        // steps past it: for "--seed 7" the next word looked at is the one after 7.
        const auto value = [&]() -> const std::string& {
            if (++word == words.end())
                throw std::invalid_argument(usage);
            return *word;
        };
        if (*word == "--screen")
            setScreen(options, value());
        else if (*word == "--platform")
            options.platform = value();
        else if (*word == "--language")
            options.language = value();
        else if (*word == "--store")
            options.store = value();
        else if (*word == "--documents")
            options.documents = value();
        else if (*word == "--seed")
            options.seed = std::stoull(value());
        else if (*word == "--online")
            options.online = true;
        else
            throw std::invalid_argument(usage);
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        driver::Harness harness(parseOptions({argv + 1, argv + argc}));
        for (std::string line; std::getline(std::cin, line);) {
            const auto answer = driver::runCommand(harness, line);
            // An indent of -1 keeps the answer on one line, invalid UTF-8 is replaced instead of
            // throwing, and endl flushes so that a reader on a pipe gets the answer at once.
            std::cout << answer.dump(-1, ' ', false, driver::Json::error_handler_t::replace) << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kivo-drive: " << error.what() << '\n';
        return 1;
    }
}
