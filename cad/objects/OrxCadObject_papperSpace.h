#pragma once

#include "OrxObjectDisplable.h"
#include "OrxPoint2F.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

namespace Orx {

// A paper space: a sheet outline laid over the drawing at a scale, with the
// image files ("targets") that the paper-space print renders the sheet
// into. Its point is the sheet's upper-left corner; the sheet reaches right
// and down by W s / u and H s / u drawing units.
class CadObject_papperSpace : public ObjectDisplable
{
public:
    // No targets. With a file (and InPool) the paper space joins it under
    // the file's next gid (or `gid`).
    CadObject_papperSpace(const Point2F &corner, double scale, double drawingUnitInMm,
                          double papperWidthInMm, double papperHeightInMm, GFile *file, int gid = 0,
                          Membership membership = InPool);

    // The grey outline and, below it, a label line per value and target.
    void display(EntityList &list, Scene *scene) const override;
    // Within 2 paper millimetres of the corner on both axes.
    int isTouched(const Canvas &canvas, const QPointF &point) const override;
    // One "target" per target that is not empty.
    void save(StoredItem *item, GFile *file) const override;
    // The paper settings and the print files from and into the CAD
    // settings.
    void setSymbology() override;
    void captureSymbology() override;
    int load(StoredItem *item, GFile *file) override;

    // The targets joined with "|".
    QString targetsText() const;
    // The targets become the pieces of the text between "|"; empty pieces
    // are skipped, since an empty name is no file to print into.
    void setTargetsText(const QString &text);
    // One label line at the sheet's lower-left corner, v paper millimetres
    // up (down when negative).
    void displayLabel(EntityList &list, const QString &text, double v) const;

    double scale_;
    double drawingUnitInMm_;
    double papperWidthInMm_;
    double papperHeightInMm_;
    // Output paths (UTF-8), which may hold "$$name$$" placeholders.
    QList<QByteArray> targets_;
};

} // namespace Orx
