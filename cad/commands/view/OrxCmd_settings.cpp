#include "OrxCmd_settings.h"

#include "OrxCadSettings.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_settings::Cmd_settings() : Cmd(QStringLiteral("settings"))
{
}

QString Cmd_settings::hint() const
{
    return QStringLiteral("change the software settings");
}

QString Cmd_settings::dialogZml() const
{
    ZmlWriter w;
    w.add(QStringLiteral("TC;CT;text: "));
    // The grey label keeps its spelling: scripts and users know it so.
    w.add(CadSettings::instance()->nonactiveDisplay_ ? QStringLiteral("[GRAY referance drawing];")
                                                     : QStringLiteral("[COLOR reference drawing];"));
    w.add(QStringLiteral("cmd: cad_set_nonactive_display;;"));
    return w.text();
}

} // namespace Orx
