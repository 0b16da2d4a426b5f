#pragma once

// Internal invariants. A broken invariant stops the program in every build
// type, naming the expression, the source file and the line, because going
// on with a corrupted model would risk the user's drawing.

namespace Orx {

[[noreturn]] void assertFailed(const char *expression, const char *file, int line);

} // namespace Orx

#define ORX_ASSERT(cond) \
    ((cond) ? static_cast<void>(0) : ::Orx::assertFailed(#cond, __FILE__, __LINE__))
