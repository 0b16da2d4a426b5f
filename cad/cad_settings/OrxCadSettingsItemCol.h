#pragma once

#include "OrxCadSettingsItem.h"

#include <QByteArray>
#include <QMap>

namespace Orx {

// The named settings of the line, dimension, trim and parallel-copy
// commands. Callers use the members directly; the name map serves the
// commands that set an item by its name.
class CadSettingsItemCol
{
public:
    static CadSettingsItemCol *instance();

    // Puts every item back to its default; the constructor starts from it.
    void reset();

    // The item of that name, or null.
    CadSettingsItemBase *item(const QByteArray &name) const;

    // Defaults are set by reset().
    CadSettingsItemDBL scale_{"scale", 0.0};
    CadSettingsItemDBL drawAngle_{"draw_angle", 0.0}; // degrees
    CadSettingsItemBOOL drawAngleUse_{"draw_angle_use", false};
    CadSettingsItemDBL drawLength_{"draw_length", 0.0};
    CadSettingsItemBOOL drawLengthUse_{"draw_length_use", false};
    CadSettingsItemDBL offset_{"offset", 0.0};
    CadSettingsItemBOOL offsetUse_{"offset_use", false};

    QMap<QByteArray, CadSettingsItemBase *> items_;

private:
    CadSettingsItemCol();
    CadSettingsItemCol(const CadSettingsItemCol &) = delete;
    CadSettingsItemCol &operator=(const CadSettingsItemCol &) = delete;
};

} // namespace Orx
