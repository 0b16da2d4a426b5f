// libFuzzer target: any bytes as the control text of a control panel. The
// text is read as it stands and after the prefix expansions, and a panel is
// built from it and laid out.
#include "fuzz_support.h"
#include "KcLogger.h"
#include "OrxEasyViewZml.h"
#include "OrxLayoutFlow.h"
#include "OrxZml.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

using fuzz::SilentLogger;
using fuzz::check;

namespace {

void read(const QString &text)
{
    for (const Orx::ZmlItem &item : Orx::zmlRead(text)) {
        check(item.kind >= Orx::ZmlItem::Spacer && item.kind <= Orx::ZmlItem::Edit);
        check(item.iconSize >= -1 && item.width >= -1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static SilentLogger logger;
    kcSetLogger(&logger);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    read(text);

    QString expanded = text;
    Orx::zmlExpandPrefixes(expanded);
    QString shortForms = expanded;
    Orx::zmlExpandShort(shortForms);
    Orx::zmlExpandTwoLetter(shortForms, true);
    read(expanded);
    read(shortForms);

    {
        Orx::EasyViewZml panel;
        panel.rebuild(text);
        panel.resize(300, 200);
        if (Orx::LayoutFlow *flow = panel.flow()) {
            flow->heightForWidth(300);
            flow->sizeHint();
            flow->minimumSize();
            flow->setGeometry(QRect(0, 0, 300, 200));
        }
        panel.rebuild(shortForms);
    }
    // The panel's old controls are deleted later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
