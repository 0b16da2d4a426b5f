#include "OrxWidgetFile.h"

#include "KcExecute.h"
#include "OrxActiveFile.h"
#include "OrxWidgetFileCol.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace Orx {

WidgetFile::WidgetFile(const QString &fileName, const Point2F &origin, double scale)
    : WidgetInteract(origin, scale), fileName_(fileName)
{
    WidgetFileCol::instance().add(this);
}

WidgetFile::~WidgetFile()
{
    WidgetFileCol::instance().remove(this);
    // Views destroyed at exit, after the event loop and the application,
    // must not start command text into half-destroyed singletons.
    if (QCoreApplication::instance() && !QCoreApplication::closingDown())
        kcExecute("voidcmd");
}

bool WidgetFile::fileActive()
{
    return ActiveFile::file() != nullptr;
}

void WidgetFile::leaveEvent(QEvent *event)
{
    if (fileActive())
        WidgetInteract::leaveEvent(event);
}

void WidgetFile::wheelEvent(QWheelEvent *event)
{
    if (fileActive())
        WidgetInteract::wheelEvent(event);
}

void WidgetFile::mousePressEvent(QMouseEvent *event)
{
    // A press only records state, so it is always tracked.
    WidgetInteract::mousePressEvent(event);
}

void WidgetFile::mouseReleaseEvent(QMouseEvent *event)
{
    if (fileActive())
        WidgetInteract::mouseReleaseEvent(event);
    else
        trackRelease(event);
}

void WidgetFile::mouseMoveEvent(QMouseEvent *event)
{
    if (fileActive())
        WidgetInteract::mouseMoveEvent(event);
}

void WidgetFile::keyPressEvent(QKeyEvent *event)
{
    if (fileActive())
        WidgetInteract::keyPressEvent(event);
}

} // namespace Orx
