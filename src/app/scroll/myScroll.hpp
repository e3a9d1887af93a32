#pragma once

#include "app/app.hpp"
#include "app/lib/ui.hpp"

/// Lays cards out side by side on a strip, and turns a swipe into the next card's number.
namespace app::myScroll {

struct Item {
    std::string id;
    /// Its frame; empty if it has no picture.
    std::string image;
    /// The text table that holds its word under its id; empty if it has no word.
    std::string words;
    /// The scene that a tap on it enters; empty for none.
    std::string route;
};

struct Element {
    std::string id;
    std::string image = "error";
    /// Its centre on the strip.
    double x = 0;
    double y = 0;
    std::string link;
    /// Of the plain rectangle that stands in for a missing picture.
    double width = 0;
    double height = 0;
    /// In the current language.
    std::string text;
};

struct Row {
    double spread = 0;
    double gap = 0;
    double height = 0;
    double y = 0;
};

std::vector<Element> getScrollElements(const App& app, std::span<const Item> items, const Row& row);

/// Returns each element's x.
std::vector<double> addItemsToScrollView(Scroller& scroller, std::span<const Element> elements,
                                         const Sheet& sheet);

/// The index, from 1, that a touch from `xStart` to `x` leads to; 0 once it is past the last element.
int moveToClosestX(const Layout& layout, double xStart, double x, int index, int count);

} // namespace app::myScroll
