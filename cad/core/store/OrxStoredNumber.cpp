/*
 * Converts doubles to and from record text through std::to_chars and std::from_chars, which ignore
 * the process locale. Writing tries the lowest %g precision that reads back as the same double.
 * Reading cuts the text at the first non-ASCII character, then skips leading spaces and a plus
 * sign as strtod does before handing the rest to from_chars.
 */
#include "OrxStoredNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Orx {

namespace {

QString generalForm(double value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, precision);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

bool readsBackAs(const QString &text, double value)
{
    const QByteArray bytes = text.toLatin1();
    double back = 0.0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(),
                                        back, std::chars_format::general);
    // The comparison is exact: the text counts only if parsing it yields the identical double.
    return result.ec == std::errc() && back == value;
}

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

QString storedNumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // Precisions 6 to 16 are tried in turn. 1234567.891 fails at 6 ("1.23457e+06") through 9 and
    // passes at 10. Seventeen significant digits always read back as the same double, so that form
    // is taken without a test.
    for (int precision = 6; precision < 17; ++precision) {
        const QString text = generalForm(value, precision);
        if (readsBackAs(text, value))
            return text;
    }
    return generalForm(value, 17);
}

QString numberTextG6(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    return generalForm(value, 6);
}

double storedNumberValue(QStringView text, bool *ok)
{
    if (ok)
        *ok = false;
    // A number is plain ASCII; anything beyond ends it.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        // Reading stops at the first character above 0x7f rather than skipping it, so no digit
        // after such a character is read.
        if (c.unicode() > 0x7f)
            break;
        bytes.append(static_cast<char>(c.unicode()));
    }
    return storedNumberValue(bytes.constData(), bytes.constData() + bytes.size(), ok);
}

double storedNumberValue(const char *begin, const char *end, bool *ok)
{
    if (ok)
        *ok = false;
    for (const char *c = begin; c < end; ++c) {
        if (static_cast<unsigned char>(*c) > 0x7f) {
            end = c;
            break;
        }
    }
    // From here, "  +3.5x" becomes "3.5x", which from_chars reads as 3.5 and stops at the x.
    while (begin < end && isCSpace(*begin))
        ++begin;
    // from_chars takes no plus sign, strtod does (but not "+-").
    if (begin < end && *begin == '+') {
        ++begin;
        if (begin < end && *begin == '-')
            return 0.0;
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // A value beyond the double range sets ec to result_out_of_range. "inf" and "nan" parse but
    // are not finite. Both cases give 0 with ok left false.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    if (ok)
        *ok = true;
    return value;
}

int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Comparing in double before the cast keeps the cast in range: 3e9 gives INT_MAX, and -2.7
    // truncates to -2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Orx
