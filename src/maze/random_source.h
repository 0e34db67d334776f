#pragma once

#include <cstdint>

#include "maze/xoshiro256.h"

namespace maze {

// A source of draws that can stand in for the shared generator, so that a
// caller can make the generators' draws predictable.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // An integer from min to max, both included.
    virtual std::int64_t InRange(std::int64_t min, std::int64_t max) = 0;
};

// The process's one shared random-number generator. It seeds itself from the
// operating system; nothing in the program seeds it. While a substitute is
// installed every draw goes to the substitute instead.
class Random {
  public:
    Random() : engine_(Xoshiro256StarStar::FromOperatingSystem()) {}
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    std::int64_t InRange(std::int64_t min, std::int64_t max) {
        if (substitute_ != nullptr) [[unlikely]] {
            return substitute_->InRange(min, max);
        }
        return engine_.InRange(min, max);
    }

  private:
    friend class ScopedRandomSource;

    Xoshiro256StarStar engine_;
    RandomSource* substitute_ = nullptr;
};

// The shared generator, created on first use and kept for the whole run.
// Inline so that fetching it before every draw costs next to nothing.
inline Random& SystemRandom() {
    static Random shared;
    return shared;
}

// Routes every draw of the shared generator to `source` for the lifetime of
// the scope; the previous source comes back when the scope ends. Scopes nest.
class ScopedRandomSource {
  public:
    explicit ScopedRandomSource(RandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

  private:
    RandomSource* previous_;
};

}  // namespace maze
