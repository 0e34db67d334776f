/*
 * Implements the non-inline parts of the test random sources. TestRandom::InRange is the single
 * entry point for every draw. It checks the bounds, takes the subclass's Answer, and replaces an
 * answer outside the bounds with min. Then it passes the result to the Record hook and counts the
 * draw. ScriptedRandom's Record keeps each draw, and SequenceRandom's Answer hands out its
 * scripted values in turn.
 */
#include "maze/test_random.h"

#include <gtest/gtest.h>

namespace maze {

std::int64_t TestRandom::InRange(std::int64_t min, std::int64_t max) {
    // A reversed range is reported but the draw still proceeds.
    EXPECT_LE(min, max) << "draw " << drawCount_;
    std::int64_t value = Answer(min, max);
    if (value < min || value > max) {
        ADD_FAILURE() << "draw " << drawCount_ << " answered " << value << " for " << min << ".."
                      << max;
        value = min;  // keep the code under test inside its arrays
    }
    // Recording after the replacement stores the value the code under test actually received. The
    // count rises last, so messages number draws from 0.
    Record(min, max, value);
    ++drawCount_;
    return value;
}

std::vector<std::pair<std::int64_t, std::int64_t>> ScriptedRandom::Bounds() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> bounds;
    bounds.reserve(draws_.size());
    for (const Draw& draw : draws_) {
        bounds.emplace_back(draw.min, draw.max);
    }
    return bounds;
}

void ScriptedRandom::Record(std::int64_t min, std::int64_t max, std::int64_t value) {
    draws_.push_back({min, max, value});
}

// max is ignored here, since InRange already rejects a scripted value outside the bounds. next_
// moves only when a value is handed out.
std::int64_t SequenceRandom::Answer(std::int64_t min, std::int64_t /*max*/) {
    if (Exhausted()) {
        ADD_FAILURE() << "scripted draws ran out after " << values_.size();
        return min;
    }
    return values_[next_++];
}

}  // namespace maze
