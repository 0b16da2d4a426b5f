#include "OrxAttrNUM.h"

#include <QStringList>

#include <locale.h>
#include <stdlib.h>

namespace Orx {

namespace {

// The leading single-precision number of a piece, read as the C library's
// strtof reads one (blanks, sign, decimals, exponent), but always in the C
// locale so that a decimal comma locale changes nothing; 0 without one.
double leadingFloat(const QString &piece)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const QByteArray bytes = piece.toUtf8(); // NUL-terminated
    return double(strtof_l(bytes.constData(), nullptr, cLocale));
}

} // namespace

AttrNUM::AttrNUM(const QString &name, double v0)
    : AttrBase(name)
    , values_ {v0}
{
}

AttrNUM::AttrNUM(const QString &name, double v0, double v1)
    : AttrBase(name)
    , values_ {v0, v1}
{
}

AttrNUM::AttrNUM(const QString &name, double v0, double v1, double v2)
    : AttrBase(name)
    , values_ {v0, v1, v2}
{
}

AttrNUM::AttrNUM(const QString &name, const QString &text)
    : AttrBase(name)
{
    const QStringList pieces = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        values_.append(leadingFloat(piece));
}

AttrBase *AttrNUM::clone() const
{
    AttrNUM *copy = new AttrNUM(name(), QString());
    copy->values_ = values_;
    return copy;
}

QString AttrNUM::valueText() const
{
    QString text;
    for (int i = 0; i < values_.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += QString::number(values_.at(i), 'g', 6);
    }
    return text;
}

double AttrNUM::value(int i) const
{
    return (i >= 0 && i < values_.size()) ? values_.at(i) : 0.0;
}

} // namespace Orx
