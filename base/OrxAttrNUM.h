#pragma once

#include "OrxAttrBase.h"

#include <QVector>

namespace Orx {

// A named list of numbers.
class AttrNUM : public AttrBase
{
public:
    AttrNUM(const QString &name, double v0);
    AttrNUM(const QString &name, double v0, double v1);
    AttrNUM(const QString &name, double v0, double v1, double v2);
    // Values from text separated by ":"; empty pieces are skipped, each other
    // piece is read as a single-precision number (its leading number; 0 when
    // it has none). Independent of the process locale.
    AttrNUM(const QString &name, const QString &text);

    AttrBase *clone() const override;
    int type() const override { return 1; }
    // The values in general format with six significant digits, joined by
    // single blanks ("255 0.1 1.23457e+06").
    QString valueText() const override;
    AttrNUM *getAsNUM() override { return this; }

    // Value i, or 0 outside the list.
    double value(int i) const;
    int count() const { return values_.size(); }
    const QVector<double> &values() const { return values_; }
    void setValues(const QVector<double> &values) { values_ = values; }

private:
    QVector<double> values_;
};

} // namespace Orx
