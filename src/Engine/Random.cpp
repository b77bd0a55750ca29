/*
 * Draws come from a 64-bit state that moves by a fixed step and is then scrambled, so equal seeds
 * give equal sequences.
 */
#include "Engine/Random.h"

namespace corvane {

// The SplitMix64 sequence.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
    // Widened first, because the distance between two ints may not fit an int.
    const std::int64_t count = std::int64_t(high) - low;
    return count <= 0 ? low : int(low + std::int64_t(Next() % std::uint64_t(count)));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

float Random::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest of them makes 1
    // reachable.
    constexpr float Largest = (1 << 24) - 1;
    return float(Next() >> 40) / Largest;
}

} // namespace corvane
