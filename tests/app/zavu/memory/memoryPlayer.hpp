#pragma once

#include "player.hpp"

namespace tests {

/// The right swatch of each area, by level and screen.
inline const std::vector<std::vector<std::vector<int>>> rightSwatches{
    {{1}, {1}, {2}, {1}, {2}, {2}, {1}, {1}},
    {{1, 3}, {2, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 4}, {2, 1}},
    {{1, 4, 3}, {4, 5, 6}, {6, 3, 1}, {2, 5, 1}, {3, 6, 2}, {1, 5, 3}, {5, 2, 1}, {4, 5, 3}},
};

/// Plays the memory game. Swatches and paint areas are counted from 1.
class MemoryPlayer : public Player {
public:
    explicit MemoryPlayer(const Options& options = {});

    /// What the frame names of the screen in play begin with, such as "1-3".
    std::string picture() const;
    std::vector<Seen> swatches() const;
    /// The topmost image of a paint area.
    Seen area(int number) const { return find(picture() + "-paint-" + std::to_string(number)); }
    /// A frame of the screen in play, by its name.
    engine::Picture frame(const std::string& name);
    /// The points at which the area shows its tint unshaded and uncovered.
    std::vector<Point> barePointsOf(int number);

    /// Taps the arrow that is on the screen, and waits for the slide.
    void tapArrow();
    void select(int swatch) { tap(swatches().at(swatch - 1).at); }
    void paint(int number, int swatch);
    /// With a swatch for each area.
    void paintAll(const std::vector<int>& choices);
    /// From the model view to the comparison.
    void colorIn(const std::vector<int>& choices);
    void awaitNextScreen() { wait(4000); }
};

} // namespace tests
