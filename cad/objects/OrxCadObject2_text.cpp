/*
 * Draws formatted paragraph text in a framed box. The constructor sorts the two corners and makes
 * sure an editor exists. display draws a frame and a text entity built from a clone of the editor.
 * save and load use a "text" entity record, told apart from ordinary texts because it has no
 * "text" attribute. ownsEditor_ decides whether the destructor deletes editor_.
 */
#include "OrxCadObject2_text.h"

#include "OrxCadObject_textBox.h"
#include "OrxCadRecord.h"
#include "OrxEntity2Text.h"
#include "OrxEntityBox.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxObPointXy.h"
#include "OrxPgraphColEditor.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredItem.h"
#include "OrxStyle.h"

#include <algorithm>

namespace Orx {

CadObject2_text::CadObject2_text(PgraphColEditor *editor, bool ownsEditor, const Point2F &a,
                                 const Point2F &b, GFile *file, int gid, Membership membership)
    : ObjectDisplable(QList<QPointF>(), file, gid, membership), editor_(editor),
      ownsEditor_(ownsEditor)
{
    // The object joins the file before its points are added; load relies on this and does not keep
    // the pointer it creates.
    if (file)
        file->addObject(this);
    if (!editor_) {
        editor_ = new PgraphColEditor;
        editor_->reset();
        ownsEditor_ = true;
    }
    // Sorting each coordinate makes point 0 the lower-left and point 1 the upper-right corner:
    // corners (5,1) and (2,4) become (2,1) and (5,4).
    points_.append(new ObPointXy(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y()))));
    points_.append(new ObPointXy(QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y()))));
}

CadObject2_text::~CadObject2_text()
{
    if (ownsEditor_)
        delete editor_;
}

void CadObject2_text::display(EntityList &list, Scene *) const
{
    if (points_.count() < 2)
        return;
    const QPointF p0 = points_.point(0);
    const QPointF p1 = points_.point(1);
    // The frame is anchored at the upper-left corner (p0.x, p1.y), with width p1.x - p0.x and
    // height p1.y - p0.y.
    list.add(new EntityBox(Point2F(p0.x(), p1.y()), Vector2F(0, 1), p1.x() - p0.x(), p1.y() - p0.y(),
                           0, 0.1, false));
    // The text entity gets a clone of the editor rather than editor_ itself, and a new text style
    // is made on each display.
    list.add(new Entity2Text(editor_->clone(), p0, p1, 0, 0,
                             Style::createText(Color(Color::black), 6.0, QByteArray(), false), true,
                             nullptr, true));
    applyStyleChange(list);
}

int CadObject2_text::isTouched(const Canvas &, const QPointF &) const
{
    return 2;
}

void CadObject2_text::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("text"));
    // At most two points are written, each as one "point" attribute holding x, then y.
    for (int i = 0; i < 2 && i < points_.count(); ++i) {
        auto *attr = new StoredAttrNUM("point");
        attr->append(points_.at(i)->xy().x());
        attr->append(points_.at(i)->xy().y());
        item->append(attr);
    }
    CadObject_textBox::saveParagraphs(*editor_, item);
}

ObjectDisplable *CadObject2_text::clone() const
{
    const QPointF a = points_.isEmpty() ? QPointF() : points_.at(0)->xy();
    const QPointF b = points_.count() < 2 ? a : points_.at(1)->xy();
    // The copy gets its own editor clone and owns it; gid 0 asks the file for a new number.
    return new CadObject2_text(editor_->clone(), true, a, b, parent_, 0, isInPool() ? InPool : Free);
}

int CadObject2_text::load(StoredItem *item, GFile *file)
{
    // A record with a "text" is an ordinary text, whatever else it holds.
    if (!file || !isEntityRecord(item, "text") || item->get("text"))
        return 0;
    // Occurrences 0 and 1 of "point" are the two corners; a record without both is not taken.
    const StoredAttrNUM *a = numericAttr(item, "point", 0);
    const StoredAttrNUM *b = numericAttr(item, "point", 1);
    if (!a || !b)
        return 0;
    auto *editor = new PgraphColEditor;
    CadObject_textBox::loadParagraphs(item, editor);
    // The constructor registers the object with the file, so the pointer is not kept here. The new
    // object owns the editor.
    new CadObject2_text(editor, true, Point2F(a->value(0), a->value(1)),
                        Point2F(b->value(0), b->value(1)), file, recordGid(item));
    return 1;
}

} // namespace Orx
