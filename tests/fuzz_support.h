#pragma once

// What every fuzz target needs: a logger that drops what it is given, and a
// check that stops the run where libFuzzer records the input.

#include "KcLogger.h"

#include <cstdlib>

namespace fuzz {

class SilentLogger : public KcLogger
{
public:
    void log(const char *) override { takeStreamed(); }
};

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz
