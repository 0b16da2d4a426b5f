/*
 * Holds the single collection of named settings items. instance() returns a function-local static
 * built on first call. Its constructor files each member item in items_ under that item's own
 * name, then applies the defaults through reset().
 */
#include "OrxCadSettingsItemCol.h"

namespace Orx {

CadSettingsItemCol *CadSettingsItemCol::instance()
{
    static CadSettingsItemCol col;
    return &col;
}

CadSettingsItemCol::CadSettingsItemCol()
{
    // The casts give the braced list the one element type CadSettingsItemBase*, so a single loop
    // can walk members of different item types.
    for (CadSettingsItemBase *item : {static_cast<CadSettingsItemBase *>(&scale_),
                                      static_cast<CadSettingsItemBase *>(&drawAngle_),
                                      static_cast<CadSettingsItemBase *>(&drawAngleUse_),
                                      static_cast<CadSettingsItemBase *>(&drawLength_),
                                      static_cast<CadSettingsItemBase *>(&drawLengthUse_),
                                      static_cast<CadSettingsItemBase *>(&offset_),
                                      static_cast<CadSettingsItemBase *>(&offsetUse_)})
        items_.insert(item->name_, item);
    // Runs after the map is filled; the values it sets replace the zero initialisers given in the
    // member declarations.
    reset();
}

void CadSettingsItemCol::reset()
{
    scale_.value_ = 2.22;
    drawAngle_.value_ = 0.0;
    drawAngleUse_.value_ = false;
    drawLength_.value_ = 1.0;
    drawLengthUse_.value_ = false;
    offset_.value_ = 0.0;
    offsetUse_.value_ = false;
}

CadSettingsItemBase *CadSettingsItemCol::item(const QByteArray &name) const
{
    // Null for an unknown name, so callers must check the result before use.
    return items_.value(name, nullptr);
}

} // namespace Orx
