#pragma once

#include "OrxStoredAttr.h"

#include <QVector>

namespace Orx {

// A numeric attribute: an ordered list of doubles, possibly empty.
class StoredAttrNUM : public StoredAttr
{
public:
    // An empty list, to which the caller appends (points are written so).
    explicit StoredAttrNUM(const QByteArray &name) : StoredAttr(name) {}
    // A list holding one number.
    StoredAttrNUM(const QByteArray &name, double value);
    // The numbers of `text` split at `separator`; empty pieces are skipped,
    // every other piece is read by storedNumberValue (a piece that is not a
    // number gives 0, so the positions of the others stay as written).
    StoredAttrNUM(const QByteArray &name, const QString &text, QChar separator = QLatin1Char(' '));
    // The same for `size` bytes of UTF-8 text split at blanks.
    StoredAttrNUM(const QByteArray &name, const char *text, int size);

    int type() const override { return 1; }
    // The numbers in storedNumberText form, separated by single blanks.
    QString valueText() const override;
    StoredAttrNUM *getAsNUM() override { return this; }

    int count() const { return values_.size(); }
    // The number at `index`; 0 for an index out of range.
    double value(int index) const;
    // value(index) truncated toward zero and clamped to the int range.
    int intValue(int index) const;
    const QVector<double> &values() const { return values_; }
    void append(double value) { values_.append(value); }

private:
    QVector<double> values_;
};

} // namespace Orx
