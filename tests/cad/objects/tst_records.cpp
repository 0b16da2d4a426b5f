#include "objects_support.h"

// Every kind's record table is instantiated in that kind's test file.
TEST_P(RecordRoundTrip, SavesAndReadsBackByteForByte)
{
    const RecordCase &c = GetParam();
    SCOPED_TRACE(c.name);
    roundTrip(c.build, c.expected);
}
