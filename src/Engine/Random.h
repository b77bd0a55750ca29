// A small random generator that gives the same draws from a seed on every platform.
#pragma once

#include <cstdint>

namespace corvane {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    /// From 0 to 1, both included.
    float Value();
    /// A generator of its own, seeded from this one.
    Random Fork() { return Random(Next()); }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The generator of the running game.
Random& Rng();

} // namespace corvane
