/*
 * Formats and reads numbers under one cached C locale. Formatting switches the calling thread to
 * it via uselocale for the call only. Reading passes it to strtod_l, so neither changes the global
 * locale.
 */
#include "KcFormat.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

// Switches this thread to the C locale for the scope, so printf's %f and
// friends write "." whatever LC_NUMERIC says.
class CLocaleScope
{
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }

private:
    locale_t previous_;
};

} // namespace

QByteArray kcVFormat(const char *format, va_list args)
{
    if (!format)
        return QByteArray();
    CLocaleScope scope;
    char small[512];
    va_list copy;
    // vsnprintf consumes a va_list, so the sizing pass works on a copy and the original stays
    // usable for the second pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return QByteArray();
    if (size_t(n) < sizeof small)
        return QByteArray(small, n);
    // n excludes the terminator, but QByteArray keeps a NUL after its n bytes, so writing n+1
    // fits: 600 characters take 601 bytes.
    QByteArray out(n, '\0');
    std::vsnprintf(out.data(), size_t(n) + 1, format, args);
    return out;
}

QByteArray kcFormat(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    QByteArray out = kcVFormat(format, args);
    va_end(args);
    return out;
}

void kcAppend(QByteArray &text, const char *format, ...)
{
    if (!format || std::strlen(format) > 150000)
        return;
    va_list args;
    va_start(args, format);
    text += kcVFormat(format, args);
    va_end(args);
}

double kcStrtod(const char *text, char **end)
{
    return strtod_l(text, end, cLocale());
}
