/*
 * Lets a pick take only CadObject_linePro objects with at least two vertices, so point(0) and
 * point(1) exist; name() gives its label.
 */
#include "OrxFilterLinePro.h"

#include "OrxCadObject_linePro.h"

namespace Orx {

bool FilterLinePro::accepts(const GObject *object) const
{
    const auto *line = dynamic_cast<const CadObject_linePro *>(object);
    return line && line->points_.count() >= 2;
}

QByteArray FilterLinePro::name() const
{
    return QByteArrayLiteral("FILTER LINE");
}

} // namespace Orx
