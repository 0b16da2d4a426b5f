/*
 * Reports a failed ORX_ASSERT on standard error, flushes it and aborts the process.
 */
#include "OrxAssert.h"

#include <cstdio>
#include <cstdlib>

namespace Orx {

void assertFailed(const char *expression, const char *file, int line)
{
    std::fprintf(stderr, "ASSERT: \"%s\" in file %s, line %d\n", expression, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace Orx
