// Bounds a walk through objects that hold objects, which would never end for one that is reachable from itself.
#pragma once

#include "support/Error.h"

namespace orvelline {

// One level of the walk, for as long as it lives. The 256th level on a thread raises E_FAIL.
class NestingGuard {
public:
    explicit NestingGuard(SourceLine where = SourceLine::Here());
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard();
};

}  // namespace orvelline
