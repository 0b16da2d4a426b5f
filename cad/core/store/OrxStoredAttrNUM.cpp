/*
 * Builds numeric attributes from one number or from blank- or separator-split text, reading each
 * piece with storedNumberValue, and writes them back as storedNumberText separated by single
 * blanks.
 */
#include "OrxStoredAttrNUM.h"

#include "OrxStoredNumber.h"

namespace Orx {

StoredAttrNUM::StoredAttrNUM(const QByteArray &name, double value)
    : StoredAttr(name)
{
    values_.append(value);
}

StoredAttrNUM::StoredAttrNUM(const QByteArray &name, const QString &text, QChar separator)
    : StoredAttr(name)
{
    const QVector<QStringRef> pieces = text.splitRef(separator, Qt::SkipEmptyParts);
    values_.reserve(pieces.size());
    for (const QStringRef &piece : pieces)
        values_.append(storedNumberValue(QStringView(piece)));
}

StoredAttrNUM::StoredAttrNUM(const QByteArray &name, const char *text, int size)
    : StoredAttr(name)
{
    const char *end = text + size;
    // Walks the bytes without copying: it skips blanks and takes the run up to the next blank as a
    // piece, so "1  2 " gives two numbers.
    while (text < end) {
        while (text < end && *text == ' ')
            ++text;
        const char *piece = text;
        while (text < end && *text != ' ')
            ++text;
        if (text > piece)
            values_.append(storedNumberValue(piece, text));
    }
}

QString StoredAttrNUM::valueText() const
{
    QString text;
    for (int i = 0; i < values_.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += storedNumberText(values_.at(i));
    }
    return text;
}

double StoredAttrNUM::value(int index) const
{
    return index >= 0 && index < values_.size() ? values_.at(index) : 0.0;
}

int StoredAttrNUM::intValue(int index) const
{
    // Reads through value, so an index out of range gives 0.
    return clampToInt(value(index));
}

} // namespace Orx
