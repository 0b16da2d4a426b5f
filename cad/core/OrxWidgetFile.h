#pragma once

#include "OrxWidgetInteract.h"

#include <QString>

namespace Orx {

// The view of a drawing file (one per drawing window). It acts on its
// events only while a drawing file is active, but always keeps track of
// press and release, so a release while no file is active leaves no stale
// press behind to start a drag later.
class WidgetFile : public WidgetInteract
{
public:
    WidgetFile(const QString &fileName, const Point2F &origin, double scale);
    // Leaves the file-view list, then runs "voidcmd" (not while the
    // program shuts down).
    ~WidgetFile() override;

    // Whether a drawing file is active, so that events are acted upon.
    static bool fileActive();

    QString fileName_;

protected:
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Orx
