/*
 * Accumulates timing lines in one static buffer; each mark measures processor time since the
 * previous mark, stored in lastMark and shared by every caller.
 */
#include "KcProfile.h"

#include "KcFormat.h"

#include <ctime>

namespace {
std::clock_t lastMark = 0;
}

QByteArray &kcProfileText()
{
    static QByteArray text;
    return text;
}

void kcProfileMark(const char *label)
{
    const std::clock_t now = std::clock();
    if (label && *label) {
        const double seconds = double(now - lastMark) / CLOCKS_PER_SEC;
        kcProfileText() += kcFormat("%s [ ELAPSED: %f ]<br>", label, seconds);
    }
    lastMark = now;
}
