#include "OrxCmds_cadEdit.h"

#include "OrxCadSettings.h"
#include "OrxGObjectPool.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

namespace Orx {

namespace {

// The clipboard's text; empty without a GUI application.
QString clipboardText()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QString();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

} // namespace

int Cmds_cadEdit::cad_read_clipboard(void *, KcArgCol &)
{
    CadSettings *settings = CadSettings::instance();
    const QString text = clipboardText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    settings->link_ = text;
    if (lines.size() < 2 || !text.startsWith(QLatin1String("File: ")))
        return 0;

    const QStringList parts = lines.at(1).split(QLatin1Char(':'));
    QString path = lines.at(0);
    path.remove(QStringLiteral("File: "));
    // A clipboard of the Windows kind ends its lines with a carriage return,
    // which is no part of the path.
    if (path.endsWith(QLatin1Char('\r')))
        path.chop(1);
    if (parts.size() < 2) {
        settings->text_ = QStringLiteral("CLIPBOARD EMPTY");
        return 0;
    }
    settings->text_ = parts.at(1).trimmed();
    settings->link_ = path;
    bool ok = false;
    const int line = parts.at(0).trimmed().toInt(&ok, 10);
    settings->linkLine_ = ok ? line : 0;
    return 0;
}

int Cmds_cadEdit::cad_unselect_all(void *, KcArgCol &)
{
    UpdateLock lock;
    GObjectPool::instance().selection()->unselectAll();
    return 0;
}

} // namespace Orx
