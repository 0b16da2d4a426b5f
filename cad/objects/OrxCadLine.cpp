/*
 * Implements a two-point leader line. The constructor and load register it with its GFile. display
 * turns the points into a shared-style line, a middle marker and optional end symbols, with any
 * glued end cut back to the referenced object's box. save and load round-trip it through a
 * "line_symb" record plus size and symbol attributes. Symbology moves between the line and the
 * CadAttrCol singleton through setSymbology and captureSymbology.
 */
#include "OrxCadLine.h"

#include "OrxCadAttrCol.h"
#include "OrxCadObject_linePro.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPoint.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxRay2.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxVector2F.h"

namespace Orx {

namespace {

// Marks an end without a symbol. The constructor sets it, and display checks for it before looking
// in the libraries.
const QByteArray noSymbol = QByteArrayLiteral("null");

// Half width of the hit band, in drawing units at every scale.
constexpr double bandHalfWidth = 20.0;

// The orange dot at the middle of every such line. Every line shows the same
// one, so it is built once and kept until exit instead of once per display.
Style *middleMarkerStyle()
{
    static Style *style = Style::createMarker(Color::orange, 1, 1.5, QByteArray());
    return style;
}

// The style named exactly `name`: a library's fallback style stands for no
// symbol of the user's choosing, so a missing name draws nothing.
Style *symbolStyle(const StyleCol &library, const QByteArray &name)
{
    Style *style = library.find(name);
    return style && style->name() == name ? style : nullptr;
}

} // namespace

CadLine::CadLine(const QList<QPointF> &points, GFile *file, int gid, Membership membership)
    : ObjectDisplable(points, file, gid, membership), color_(Color::blue),
      style_(QByteArrayLiteral("solid")), symbolBeg_(noSymbol), symbolEnd_(noSymbol)
{
    // The line joins the file here, so load keeps no pointer of its own.
    if (file)
        file->addObject(this);
}

CadLine::~CadLine() = default;

void CadLine::updateGluedPoints()
{
    if (points_.count() < 2)
        return;
    // Only points 0 and 1 are treated as glued ends; any further points are left as they are.
    for (int i = 0; i < 2; ++i) {
        if (ObPointRel *rel = points_.at(i)->asRel())
            rel->recalc();
    }
}

QPointF CadLine::clipToReferenced(const QPointF &a, const QPointF &b, const Box2 &box)
{
    if (box.isEmpty())
        return a;
    const Ray2 line{Point2F(a), Point2F(b)};
    // Tests each edge from corner k to corner k+1, wrapping to corner 0. te and tl are the
    // parameters on the edge and on the segment, and both must lie in [0,1]. Example: a = (5,5), b
    // = (25,5) and an edge from (10,0) to (10,10) cross at te = 0.5, tl = 0.25, giving (10,5).
    for (int k = 0; k < 4; ++k) {
        const Ray2 edge{box.corner(k), box.corner((k + 1) % 4)};
        double te = 0.0;
        double tl = 0.0;
        // Parallel lines give no parameter, so that edge is skipped.
        if (!edge.intersect(line, te) || !line.intersect(edge, tl))
            continue;
        if (te >= 0.0 && te <= 1.0 && tl >= 0.0 && tl <= 1.0)
            return edge.pointAt(te);
    }
    return a;
}

void CadLine::display(EntityList &list, Scene *) const
{
    if (!parent_ || points_.count() < 2)
        return;
    const QPointF p0 = points_.point(0);
    const QPointF p1 = points_.point(1);
    QPointF a = p0;
    QPointF b = p1;
    if (const ObPointRel *rel = points_.at(0)->asRel())
        a = clipToReferenced(a, b, rel->box_);
    // The start is cut first, and the end is then cut toward the already cut start.
    if (const ObPointRel *rel = points_.at(1)->asRel())
        b = clipToReferenced(b, a, rel->box_);

    EntityLine *line = CadObject_linePro::sharedStyleLine(color_, width_, style_);
    line->points_.append(a);
    line->points_.append(b);
    list.add(line);

    // The marker sits at the middle of the drawn, cut segment, not of the stored points.
    list.add(new EntityPoint((a + b) / 2.0, middleMarkerStyle(), false, 1, Angle(), nullptr, -1.0));

    // Symbol angles come from the stored points p0 and p1, so cutting an end does not turn its
    // symbol. The end symbol faces the opposite way to the begin symbol.
    if (symbolBeg_ != noSymbol) {
        if (Style *style = symbolStyle(parent_->symbolsBeg_, symbolBeg_))
            list.add(new EntityPoint(a, style, false, 0, Vector2F(p1 - p0).angle(), nullptr, size_));
    }
    if (symbolEnd_ != noSymbol) {
        if (Style *style = symbolStyle(parent_->symbolsEnd_, symbolEnd_))
            list.add(new EntityPoint(b, style, false, 0, Vector2F(p0 - p1).angle(), nullptr, size_));
    }
    // This runs after every entity is added, so the style change reaches the line, the marker and
    // the symbols alike.
    applyStyleChange(list);
}

int CadLine::isTouched(const Canvas &canvas, const QPointF &point) const
{
    // 2 means not touched and 1 touched; a miss on the bound test skips the band test.
    if (ObjectDisplable::isTouched(canvas, point) == 2 || points_.count() < 2)
        return 2;
    return CadObject_linePro::isInBand(points_.point(0), points_.point(1), bandHalfWidth, point) ? 1 : 2;
}

void CadLine::save(StoredItem *item, GFile *) const
{
    // LineRecord writes the shared line fields under the "line_symb" entity. The "null" symbol
    // name is not empty, so it is written like any other name.
    LineRecord::write(*this, item, QByteArrayLiteral("line_symb"), color_, width_, style_);
    item->appendNUM(QByteArrayLiteral("size"), size_);
    if (!symbolBeg_.isEmpty())
        item->appendSTR(QByteArrayLiteral("symbol_beg"), QString::fromUtf8(symbolBeg_));
    if (!symbolEnd_.isEmpty())
        item->appendSTR(QByteArrayLiteral("symbol_end"), QString::fromUtf8(symbolEnd_));
}

QString CadLine::info() const
{
    return CadObject_linePro::lineInfo(color_);
}

ObjectDisplable *CadLine::clone() const
{
    // A gid of 0 gives the copy the file's next number; membership follows the original's pool
    // state.
    auto *copy = new CadLine({}, parent_, 0, isInPool() ? InPool : Free);
    // The stored position of the copy is that of the original, so the copy
    // shows where the original is also in a placed file.
    for (int i = 0; i < points_.count(); ++i)
        copy->points_.append(new ObPointXy(points_.at(i)->xy()));
    copy->color_ = color_;
    copy->width_ = width_;
    copy->style_ = style_;
    copy->size_ = size_;
    copy->symbolBeg_ = symbolBeg_;
    copy->symbolEnd_ = symbolEnd_;
    return copy;
}

int CadLine::snapCount() const
{
    // The count is one more than the points: the extra index is the midpoint snap.
    return points_.count() + 1;
}

QPointF CadLine::snapPoint(int i) const
{
    const int n = points_.count();
    if (i >= 0 && i < n)
        return points_.point(i);
    // Any index outside the points, negative ones included, gives the midpoint.
    return CadObject_linePro::midSnapPoint(*this);
}

void CadLine::setSymbology()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    color_ = attrs->color_.value_;
    style_ = attrs->style_.value_;
    width_ = attrs->width_.value_;
    symbolBeg_ = attrs->symbolBeg_.value_;
    symbolEnd_ = attrs->symbolEnd_.value_;
}

void CadLine::captureSymbology()
{
    CadAttrCol *attrs = CadAttrCol::instance();
    // Only colour, width and the symbols are written; the line type in the attributes is left as
    // it is.
    attrs->color_.set(color_);
    attrs->width_.set(width_);
    attrs->symbolBeg_.set(symbolBeg_);
    attrs->symbolEnd_.set(symbolEnd_);
}

int CadLine::load(StoredItem *item, GFile *file)
{
    // An object needs a file to belong to.
    LineRecord record;
    // When record.read finds no "line_symb" line, 0 is returned and the item is offered to the
    // next prototype.
    if (!item || !file || !record.read(*item, QByteArrayLiteral("line_symb")))
        return 0;
    auto *line = new CadLine({}, file, record.gid);
    record.movePointsTo(*line);
    line->width_ = record.width;
    line->color_ = record.color;
    line->style_ = record.style;
    if (const StoredAttr *attr = item->get(QByteArrayLiteral("symbol_beg")))
        line->symbolBeg_ = LineRecord::sharedName(attr->valueText().toUtf8());
    if (const StoredAttr *attr = item->get(QByteArrayLiteral("symbol_end")))
        line->symbolEnd_ = LineRecord::sharedName(attr->valueText().toUtf8());
    // A record without a size gets -1 (the symbol's own size). Size text that does not read as a
    // number gives 0 through storedNumberValue.
    line->size_ = -1.0;
    if (const StoredAttr *attr = item->get(QByteArrayLiteral("size")))
        line->size_ = storedNumberValue(attr->valueText());
    // A non-zero result tells the factory the record is taken.
    return 1;
}

} // namespace Orx
