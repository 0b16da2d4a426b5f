#pragma once

#include "OrxAttrCol.h"

namespace Orx {

// Something whose attributes can be written to and read from a list of
// named attributes.
class AttrsInterface
{
public:
    virtual ~AttrsInterface() = default;

    // A new list; the caller owns its attributes (AttrCol::deleteAll).
    virtual AttrCol saveAttrs() const = 0;
    virtual void loadAttrs(const AttrCol &attrs) = 0;
};

} // namespace Orx
