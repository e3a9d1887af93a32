#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// SplitMix64. Unlike the standard distributions it gives the same numbers with every library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Both ends included.
    int between(int lowest, int highest);

    /// Fisher-Yates, in place.
    template <class List>
    void shuffleTable(List& list)
    {
        for (int i = static_cast<int>(list.size()); i >= 2; --i)
            std::swap(list[i - 1], list[between(1, i) - 1]);
    }

private:
    std::uint64_t state_;
};

} // namespace engine
