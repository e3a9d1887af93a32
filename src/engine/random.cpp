/*
 * Advances a 64-bit state, mixes its bits and reduces the result to the range asked for.
 */
#include "engine/random.hpp"

namespace engine {

int Random::between(int lowest, int highest)
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    bits ^= bits >> 31U;
    // between(1, 6) takes the remainder by 6, from 0 to 5, and adds 1. highest must not be below
    // lowest.
    return lowest + static_cast<int>(bits % static_cast<std::uint64_t>(highest - lowest + 1));
}

} // namespace engine
