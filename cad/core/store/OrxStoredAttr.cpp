#include "OrxStoredAttr.h"

namespace Orx {

// Defaults for attribute kinds: no value text, and no STR or NUM view.
StoredAttr::~StoredAttr() = default;

QString StoredAttr::valueText() const
{
    return QString();
}

StoredAttrSTR *StoredAttr::getAsSTR()
{
    return nullptr;
}

StoredAttrNUM *StoredAttr::getAsNUM()
{
    return nullptr;
}

} // namespace Orx
