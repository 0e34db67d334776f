#pragma once

#include <cstdint>
#include <random>

#include "maze/random_source.h"

// Draws from a fixed seed, so that two runs with the same seed draw the same
// numbers. Install it with ScopedRandomSource.
class SeededRandomSource : public maze::RandomSource {
  public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}

    std::int64_t InRange(std::int64_t min, std::int64_t max) override {
        return min +
               static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(max - min + 1));
    }

  private:
    std::mt19937_64 engine_;
};
