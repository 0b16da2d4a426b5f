#pragma once

#include <QSpacerItem>

namespace Orx {

// A layout item that carries an instruction for the flow layout instead of
// space of its own: a horizontal gap, a row break, a vertical offset or a
// minimum x (see ZmlItem::SpacerKind). It is never placed nor drawn.
class EasyViewSpacer : public QSpacerItem
{
public:
    EasyViewSpacer(int kind, double value)
        : QSpacerItem(5, 5, QSizePolicy::Minimum, QSizePolicy::Minimum), kind_(kind), value_(value)
    {
    }

    int kind() const { return kind_; }
    double value() const { return value_; }

private:
    int kind_;
    double value_;
};

} // namespace Orx
