#include "OrxCadSettingsItem.h"

#include <QLocale>

#include <cmath>

namespace Orx {

namespace {

bool isDigit(QChar c)
{
    // Only ASCII digits count here, unlike QChar::isDigit, which also accepts digits of other
    // scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double leadingNumber(const QString &text)
{
    int pos = 0;
    const int n = text.size();
    while (pos < n && text.at(pos).isSpace())
        ++pos;
    // The slice starts at the sign, so the sign goes into the conversion.
    const int start = pos;
    if (pos < n && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-')))
        ++pos;
    int digits = 0;
    while (pos < n && isDigit(text.at(pos))) {
        ++pos;
        ++digits;
    }
    if (pos < n && text.at(pos) == QLatin1Char('.')) {
        ++pos;
        while (pos < n && isDigit(text.at(pos))) {
            ++pos;
            ++digits;
        }
    }
    // A lone sign or dot gives 0. ".5" counts one digit and gives 0.5.
    if (digits == 0)
        return 0.0;
    int end = pos;
    // An exponent counts only when digits follow it: "2e" is the number 2.
    if (pos < n && (text.at(pos) == QLatin1Char('e') || text.at(pos) == QLatin1Char('E'))) {
        int p = pos + 1;
        if (p < n && (text.at(p) == QLatin1Char('+') || text.at(p) == QLatin1Char('-')))
            ++p;
        if (p < n && isDigit(text.at(p))) {
            while (p < n && isDigit(text.at(p)))
                ++p;
            end = p;
        }
    }
    bool ok = false;
    // For example, " -1.5e3x" passes "-1.5e3" and gives -1500. "1e999" does not yield a finite
    // value, so the result is 0.
    const double value = QLocale::c().toDouble(text.midRef(start, end - start), &ok);
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}

QString CadSettingsItemDBL::toString() const
{
    return QString::number(value_, 'f', 6);
}

void CadSettingsItemDBL::fromString(const QString &text)
{
    value_ = leadingNumber(text);
}

QString CadSettingsItemBOOL::toString() const
{
    return value_ ? QStringLiteral("true") : QStringLiteral("false");
}

void CadSettingsItemBOOL::fromString(const QString &text)
{
    // The comparison is exact and case-sensitive, so "True" and "1" give false.
    value_ = text == QLatin1String("true");
}

} // namespace Orx
