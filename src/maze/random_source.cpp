/*
 * Each scope saves the installed substitute, installs its own, and restores the saved one on exit,
 * so scopes nest.
 */
#include "maze/random_source.h"

namespace maze {

ScopedRandomSource::ScopedRandomSource(RandomSource& source)
    : previous_(SystemRandom().substitute_) {
    SystemRandom().substitute_ = &source;
}

ScopedRandomSource::~ScopedRandomSource() {
    SystemRandom().substitute_ = previous_;
}

}  // namespace maze
