#pragma once

#include <QString>
#include <QStringView>

// Number text of the stored records and the files written from them. Every
// function here gives the same result under every process locale.

namespace Orx {

// The form numbers are written in records: the %g form (6 significant
// digits) when that reads back as the same double, otherwise the fewest
// significant digits, up to 17, that read back exactly. So 0.5 is "0.5",
// 1e-05 is "1e-05", 1234567 is "1234567" and 1234567.891 is "1234567.891";
// not-a-number and infinity are "nan", "inf" and "-inf".
QString storedNumberText(double value);

// The %g form with its default precision of 6 significant digits
// ("1.23457e+06", "1e-05", "123.457"), for display where 6 digits suffice.
QString numberTextG6(double value);

// Reads a number as strtod does in the C locale: leading white space is
// skipped and reading stops at the first character that cannot continue the
// number ("12abc" is 12). Text that does not start with a number, a
// non-finite value and a value outside the double range give 0, with `ok`
// false.
double storedNumberValue(QStringView text, bool *ok = nullptr);
// The same for the bytes from `begin` to `end` (a byte beyond ASCII ends
// the number, as a character beyond ASCII does).
double storedNumberValue(const char *begin, const char *end, bool *ok = nullptr);

// A double truncated toward zero and clamped to the int range (colours, ids,
// indices); not-a-number gives 0.
int clampToInt(double value);

} // namespace Orx
