#include "OrxPanelSnippet.h"

#include "OrxResourcePaths.h"
#include "OrxRootPath.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxZmlWriter.h"

#include <QFileInfo>
#include <QStringList>

namespace Orx {

void addPanelSnippet(ZmlWriter &writer, const QByteArray &compact)
{
    const QString folder = rootPath() + QStringLiteral("/resource/icons/");
    const QStringList pieces = QString::fromUtf8(compact).split(folder);
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.addPlain(folder);
        writer.add(pieces.at(i));
    }
}

void addSymbolPalette(ZmlWriter &writer, const StyleCol &library, const QString &argument)
{
    for (int i = 0; i < library.count(); ++i) {
        const Style *style = library.style(i);
        if (!style)
            continue;
        const QString name = QString::fromUtf8(style->name());
        const QString icon = styleIconPath(name);
        if (QFileInfo::exists(icon)) {
            writer.add(QStringLiteral("TC;CB;icon: ")).addPlain(icon).add(QStringLiteral(";iconsize: 16;"));
        } else {
            writer.add(QStringLiteral("TC;CT;text: [")).addLabel(name).add(QStringLiteral("];"));
        }
        QStringList data{name};
        if (!argument.isEmpty())
            data << argument;
        writer.addCommand(QStringLiteral("cad_set_symbol"), data);
        writer.add(QStringLiteral(";"));
    }
}

} // namespace Orx
