#include "maze/random_source.h"

ScopedRandomSource::ScopedRandomSource(RandomSource& source)
    : previous_(SystemRandom().substitute_) {
    SystemRandom().substitute_ = &source;
}

ScopedRandomSource::~ScopedRandomSource() {
    SystemRandom().substitute_ = previous_;
}
