/*
 * Places, draws and stores a square marker on one centre point. Both hit tests ignore the drawn
 * size and test only a 2 mm paper square around the centre through IdentifyPoint. They return 1 on
 * a hit and 2 otherwise, including when the box has no file or no point. load first builds the box
 * at the origin with the record's flags, then replaces its point and size with the record's
 * values.
 */
#include "OrxCadObject_box.h"

#include "OrxCadRecord.h"
#include "OrxEntityBox.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxIdentify.h"
#include "OrxObPoint.h"
#include "OrxStoredAttr.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "KcLogger.h"

namespace Orx {

namespace {

// Paper millimetres around the centre that still hit the box.
constexpr double hitSize = 2.0;

} // namespace

CadObject_box::CadObject_box(const Point2F &centre, GFile *file, double size, bool relative,
                             double lineWidth, bool paperWidth, int gid,
                             Membership membership)
    : ObjectDisplable(QList<Point2F>{centre}, file, gid, membership), size_(size), relative_(relative),
      lineWidth_(lineWidth), paperWidth_(paperWidth)
{
    if (file)
        file->addObject(this);
}

void CadObject_box::display(EntityList &list, Scene *) const
{
    // Without a file or a centre point nothing is drawn.
    if (!parent_ || points_.isEmpty())
        return;
    list.add(new EntityBox(points_.point(0), Vector2F(0.5, 0.5), size_, size_, relative_,
                              lineWidth_, paperWidth_));
    applyStyleChange(list);
}

int CadObject_box::isTouched(const Canvas &canvas, const QPointF &point) const
{
    if (!parent_ || points_.isEmpty())
        return 2;
    return IdentifyPoint(canvas, points_.point(0), hitSize).testPoint(point) ? 1 : 2;
}

int CadObject_box::isTouchedByBox(const Canvas &canvas, const Box2 &box) const
{
    if (!parent_ || points_.isEmpty())
        return 2;
    return IdentifyPoint(canvas, points_.point(0), hitSize).testBox(box) ? 1 : 2;
}

void CadObject_box::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("box"));
    item->appendNUM("size", size_);
    if (!points_.isEmpty())
        savePoint(item, 0);
    // The flags are stored as 1 or 0, the form that load compares against zero.
    item->appendNUM("relative", relative_ ? 1 : 0);
    item->appendNUM("line_width", lineWidth_);
    item->appendNUM("paper_width", paperWidth_ ? 1 : 0);
}

int CadObject_box::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "box"))
        return 0;
    std::vector<std::unique_ptr<ObPoint>> points = recordPoints(item);
    if (points.empty()) {
        kcLog(QStringLiteral("a \"box\" record without a numeric point is left out"));
        return 0;
    }
    // Records without the flags and the outline width are those of older
    // files: a drawing-unit size, outline 1.0 in paper metres.
    auto *box = new CadObject_box(Point2F(), file, 10.0, recordNumber(item, "relative", 0) != 0,
                                  recordNumber(item, "line_width", 1.0),
                                  recordNumber(item, "paper_width", 1) != 0, recordGid(item));
    // The placeholder origin point is swapped for the loaded one, which the box now owns.
    box->points_.replace(0, points.front().release());
    // The size 10.0 stands only when the record has no size attribute.
    if (const StoredAttr *size = item->get("size"))
        box->size_ = storedNumberValue(size->valueText());
    return 1;
}

ObjectDisplable *CadObject_box::clone() const
{
    // Glue is not copied: the copy's centre is absolute, where ours is.
    const Point2F centre = points_.isEmpty() ? Point2F() : Point2F(points_.at(0)->xy());
    // gid 0 gives a pooled copy the file's next gid.
    return new CadObject_box(centre, parent_, size_, relative_, lineWidth_, paperWidth_, 0,
                             isInPool() ? InPool : Free);
}

} // namespace Orx
