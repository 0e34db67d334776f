#include "support/platform/fresh_program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// The copy reports nothing to the test's output, so its failures go to the
// error stream, which the death test shows.
[[noreturn]] void RunAndExitWithTheOutcome(const std::function<void()>& checks) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        checks();
    }
    bool failed = false;
    for (int i = 0; i < results.size(); ++i) {
        if (!results.GetTestPartResult(i).failed()) continue;
        std::cerr << results.GetTestPartResult(i) << std::endl;
        failed = true;
    }
    std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

void InAFreshProgram(const std::function<void()>& checks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunAndExitWithTheOutcome(checks), testing::ExitedWithCode(EXIT_SUCCESS), "");
}
