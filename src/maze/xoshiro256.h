#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "maze/wide_multiply.h"

namespace maze {

// xoshiro256** with an exactly uniform bounded draw. Small, fast and
// statistically sound: the per-draw path stays inline because the
// Aldous-Broder walk makes millions of draws per maze.
class Xoshiro256StarStar {
  public:
    using State = std::array<std::uint64_t, 4>;

    // The state must not be all zero.
    explicit Xoshiro256StarStar(const State& state) : state_(state) {}

    // Expands one 64-bit seed with splitmix64, so any seed gives a valid state.
    static Xoshiro256StarStar FromSeed(std::uint64_t seed);

    // Seeds from the operating system's entropy source.
    static Xoshiro256StarStar FromOperatingSystem();

    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

    // A value in [0, bound), bound > 0. Lemire's multiply-shift with rejection
    // of the few low products that would make some results more likely. The
    // multiply can be named so that either build of it can be checked.
    template <WideProduct (*Multiply)(std::uint64_t, std::uint64_t) = WideMultiply>
    std::uint64_t Below(std::uint64_t bound) {
        WideProduct product = Multiply(Next(), bound);
        if (product.low < bound) {
            const std::uint64_t threshold = (0 - bound) % bound;
            while (product.low < threshold) {
                product = Multiply(Next(), bound);
            }
        }
        return product.high;
    }

    // A value from min to max, both included; min must not exceed max.
    std::int64_t InRange(std::int64_t min, std::int64_t max) {
        assert(min <= max);
        const std::uint64_t span =
            static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min) + 1;
        if (span == 0) {  // the whole 64-bit range
            return static_cast<std::int64_t>(Next());
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(span));
    }

  private:
    static std::uint64_t RotateLeft(std::uint64_t value, int bits) {
        return (value << bits) | (value >> (64 - bits));
    }

    State state_;
};

}  // namespace maze
