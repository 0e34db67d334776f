#pragma once

#include <functional>

// Runs the checks in a fresh copy of the test program, started anew up to the
// calling test, for state the program keeps for the whole process. The test
// fails unless every check passes there; the copy's failures are printed.
void InAFreshProgram(const std::function<void()>& checks);
