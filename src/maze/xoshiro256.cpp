/*
 * Builds xoshiro256** generators from a 64-bit seed or from the operating system's entropy,
 * passing each source through splitmix64 to fill the four state words.
 */
#include "maze/xoshiro256.h"

#include <random>

namespace maze {

namespace {

// Advances the caller's counter by a fixed odd step and mixes it, so successive calls on one seed
// give four different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Xoshiro256StarStar Xoshiro256StarStar::FromSeed(std::uint64_t seed) {
    State state{};
    for (auto& word : state) {
        word = SplitMix64(seed);
    }
    return Xoshiro256StarStar(state);
}

Xoshiro256StarStar Xoshiro256StarStar::FromOperatingSystem() {
    std::random_device device;
    State state{};
    for (auto& word : state) {
        std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) | device();
        word = SplitMix64(entropy);
    }
    // An all-zero state would only ever yield zeros.
    if (state == State{}) {
        return FromSeed(0);
    }
    return Xoshiro256StarStar(state);
}

}  // namespace maze
