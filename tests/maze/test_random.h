#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "maze/random_source.h"
#include "maze/xoshiro256.h"

namespace maze {

// Stand-ins for the shared generator. Install one with ScopedRandomSource.
// Every source counts its draws and fails the running test when an answer
// falls outside the bounds it was asked for.
class TestRandom : public RandomSource {
  public:
    std::int64_t InRange(std::int64_t min, std::int64_t max) final;
    std::int64_t DrawCount() const { return drawCount_; }

  protected:
    virtual std::int64_t Answer(std::int64_t min, std::int64_t max) = 0;
    virtual void Record(std::int64_t /*min*/, std::int64_t /*max*/, std::int64_t /*value*/) {}

  private:
    std::int64_t drawCount_ = 0;
};

// Keeps every draw, so tests can check the bounds each one was made with.
class ScriptedRandom : public TestRandom {
  public:
    struct Draw {
        std::int64_t min;
        std::int64_t max;
        std::int64_t value;
        bool operator==(const Draw&) const = default;
    };
    const std::vector<Draw>& Draws() const { return draws_; }
    // The (min, max) pairs of all draws, in order.
    std::vector<std::pair<std::int64_t, std::int64_t>> Bounds() const;

  protected:
    void Record(std::int64_t min, std::int64_t max, std::int64_t value) override;

  private:
    std::vector<Draw> draws_;
};

class AlwaysMinRandom : public ScriptedRandom {
  protected:
    std::int64_t Answer(std::int64_t min, std::int64_t /*max*/) override { return min; }
};

class AlwaysMaxRandom : public ScriptedRandom {
  protected:
    std::int64_t Answer(std::int64_t /*min*/, std::int64_t max) override { return max; }
};

// Answers with the given values in order; a draw past the end fails the test
// and answers min.
class SequenceRandom : public ScriptedRandom {
  public:
    explicit SequenceRandom(std::vector<std::int64_t> values) : values_(std::move(values)) {}
    bool Exhausted() const { return next_ == values_.size(); }

  protected:
    std::int64_t Answer(std::int64_t min, std::int64_t max) override;

  private:
    std::vector<std::int64_t> values_;
    std::size_t next_ = 0;
};

// A reproducible stream of uniform draws; keeps only the count, since a walk
// over a large grid makes millions of draws.
class SeededRandom : public TestRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(Xoshiro256StarStar::FromSeed(seed)) {}

  protected:
    std::int64_t Answer(std::int64_t min, std::int64_t max) override {
        return engine_.InRange(min, max);
    }

  private:
    Xoshiro256StarStar engine_;
};

}  // namespace maze
