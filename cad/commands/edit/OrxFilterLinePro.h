#pragma once

#include "OrxFilter.h"

namespace Orx {

// The lines the line-editing commands can change: plain lines
// (CadObject_linePro) with at least the two vertices of a first segment.
// Lines with end symbols (CadLine) are left out, so that one lying over a
// plain line never takes the pick of a command that could not edit it.
class FilterLinePro : public Filter
{
public:
    bool accepts(const GObject *object) const override;
    QByteArray name() const override;
};

} // namespace Orx
