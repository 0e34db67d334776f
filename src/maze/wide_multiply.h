#pragma once

#include <cstdint>

namespace maze {

// The full 128-bit product of two 64-bit values, in two halves.
struct WideProduct {
    std::uint64_t high;
    std::uint64_t low;
    bool operator==(const WideProduct&) const = default;
};

// Standard C++ only: the four 32 × 32-bit partial products, added column by
// column so that no carry is lost.
constexpr WideProduct WideMultiplyPortable(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLowHalf = 0xffffffff;
    const std::uint64_t aLow = a & kLowHalf;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & kLowHalf;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    // Three 32-bit values at most: the middle column cannot overflow.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLowHalf) + (highLow & kLowHalf);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), a * b};
}

#ifdef __SIZEOF_INT128__
// The compiler's own 128-bit type: one multiply instruction on 64-bit targets.
constexpr WideProduct WideMultiplyBuiltIn(std::uint64_t a, std::uint64_t b) {
    __extension__ using Unsigned128 = unsigned __int128;
    const Unsigned128 full = static_cast<Unsigned128>(a) * b;
    return {static_cast<std::uint64_t>(full >> 64), static_cast<std::uint64_t>(full)};
}
#endif

// The fastest of the two the compiler offers; both give the same product.
constexpr WideProduct WideMultiply(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    return WideMultiplyBuiltIn(a, b);
#else
    return WideMultiplyPortable(a, b);
#endif
}

}  // namespace maze
