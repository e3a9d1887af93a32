#pragma once

#include "driver/harness.hpp"

#include <ostream>
#include <set>

namespace driver {

/// Plays at random, as a small child would, and throws when the app breaks one of its promises.
class Toddler {
public:
    /// Each command is written to `script` before it runs, so that the driver can repeat even a crash.
    Toddler(const Options& options, std::ostream& script);

    void play(int inputs);
    const std::set<std::string>& screensSeen() const { return screensSeen_; }

private:
    bool oneIn(int chances) { return random_.between(1, chances) == 1; }
    Point anywhere();
    /// Most often on something that is shown.
    Point target();

    void act();
    void drag();
    void actAsTheOutsideWorld();
    void walkToTheHub();
    bool tapIfShown(const std::string& name);

    void touch(const std::string& phase, Point at, int finger = 0);
    void run(const std::string& command);
    void checkMedals();

    Harness harness_;
    engine::Random random_;
    std::ostream& script_;
    int inputs_ = 0;
    std::set<std::string> screensSeen_;
    std::set<std::string> medals_;
};

} // namespace driver
