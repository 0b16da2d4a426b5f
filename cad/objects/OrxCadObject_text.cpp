/*
 * Holds a text object: a string at an anchor point with size, bold, colours, an optional
 * background plate and an optional link to a file line. display() builds the plate from the
 * measured text width and then emits the text entity. textBound() estimates a hit box from
 * character counts without fonts. save() writes one record with line breaks flattened, and load()
 * reads current records as well as older ones that pack size and flag into the text.
 * setSymbology() and captureSymbology() move the style between the object and the shared
 * CadAttrCol settings, scaling the size by the symbol scale when metric_ is set.
 */
#include "OrxCadObject_text.h"

#include "KcLogger.h"
#include "OrxCadAttrCol.h"
#include "OrxCadRecord.h"
#include "OrxCadSettings.h"
#include "OrxCanvas.h"
#include "OrxCanvasPainter.h"
#include "OrxElement.h"
#include "OrxEntityEnLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityText.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredItem.h"
#include "OrxStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>

namespace Orx {

namespace {

// A line break would end the record in the drawing file.
QString oneLine(QString text)
{
    // Works on the copy taken by value, so the object's own text keeps its breaks.
    for (QChar &c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

// QString::toDouble (C locale); 0 for no number and for inf and nan, which
// would poison every length computed from the size.
double sizeValue(const QString &text)
{
    const double value = text.toDouble();
    return std::isfinite(value) ? value : 0.0;
}

bool isText(const StoredItem *item, const QByteArray &name)
{
    const StoredAttr *attr = item->get(name);
    // A numeric attribute of the same name counts as absent here.
    return attr && attr->getAsSTR();
}

// The width of `text` drawn one unit high, in the font the painter canvas
// draws texts with, so that the plate fits the text as it is drawn.
double relativeWidth(const QString &text, bool bold)
{
    // Fonts need the GUI application; without one, an average glyph.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0.6 * text.size();
    // 1 m high at 1000 pixels per metre: large enough that the metrics'
    // rounding does not matter.
    CanvasPainter canvas(nullptr, Point2F(), 0.0, 0.0, 1.0, 1000.0);
    // Drawn 1.0 high, so the measured width is already a multiple of the height.
    const ElemText element(text, Point2F(), 1.0, Color(Color::black), 0, 0, bold, Angle());
    return canvas.textWidth(element);
}

// The first n point attributes ("point" or "point_rel") in record order;
// fewer when the record has fewer. Null entries stand for ones given as
// text.
std::vector<std::unique_ptr<ObPoint>> leadingPoints(const StoredItem *item, int n)
{
    std::vector<std::unique_ptr<ObPoint>> points;
    // Non-point attributes are skipped, and the scan stops once n points are found;
    // pointFromAttr() may return null.
    for (int i = 0; i < item->count() && int(points.size()) < n; ++i) {
        const StoredAttr *attr = item->attr(i);
        if (attr->name() == "point" || attr->name() == "point_rel")
            points.emplace_back(ObjectDisplable::pointFromAttr(attr));
    }
    return points;
}

} // namespace

CadObject_text::CadObject_text(const QString &text, const Point2F &anchor, GFile *file,
                               const Color &color, bool colorBackUse, const Color &colorBack,
                               int gid, Membership membership)
    : ObjectDisplable(QList<Point2F>{anchor}, file, gid, membership), text_(text),
      colorBackUse_(colorBackUse), colorBack_(colorBack), color_(color)
{
    if (file)
        file->addObject(this);
}

// Starts with no anchor; load() appends the points afterwards.
CadObject_text::CadObject_text(const QString &text, GFile *file, const Color &color,
                               bool colorBackUse, const Color &colorBack, int gid,
                               Membership membership)
    : ObjectDisplable(QList<QPointF>(), file, gid, membership), text_(text),
      colorBackUse_(colorBackUse), colorBack_(colorBack), color_(color)
{
    if (file)
        file->addObject(this);
}

double CadObject_text::drawnSize() const
{
    // A metric size of 2 in a file of scale 500 draws at 1000; a non-metric size is used as it
    // stands.
    return metric_ && parent_ ? size_ * parent_->scale_ : size_;
}

void CadObject_text::display(EntityList &list, Scene *) const
{
    // Unlike the hit test, drawing does not require a file.
    if (points_.isEmpty())
        return;
    const double h = drawnSize();
    const Point2F p = points_.point(0);

    if (colorBackUse_) {
        // One extra "i" pads the plate. With text width 4.0, "i" width 0.3 and h=2, the plate is
        // 8.6 wide.
        const double w = (relativeWidth(text_, bold_) + relativeWidth(QStringLiteral("i"), bold_)) * h;
        const double b = h * (bold_ ? 1.7 : 1.5);
        auto *plate = new EntityEnLinear(colorBack_, colorBack_, 150);
        // In the metric case the corners are computed in drawing coordinates, each with a
        // unit-sign vector. Otherwise all four sit at p and the width and depth go in the vectors.
        if (metric_) {
            plate->addPoint(p, Vector2F(-1, 1));
            plate->addPoint(p + Vector2F(w, 0), Vector2F(1, 1));
            plate->addPoint(p + Vector2F(w, -b), Vector2F(1, -1));
            plate->addPoint(p + Vector2F(0, -b), Vector2F(-1, -1));
        } else {
            plate->addPoint(p, Vector2F(-1, 1));
            plate->addPoint(p, Vector2F(w, 1));
            plate->addPoint(p, Vector2F(w, -b));
            plate->addPoint(p, Vector2F(-1, -b));
        }
        list.add(plate);
    }

    QString shown = text_;
    // The " ->" marker is only shown on screen; save() writes text_ without it.
    if (!linkFile_.isEmpty())
        shown += QStringLiteral(" ->");
    list.add(new EntityText(shown, p, 0, 0, Style::createText(color_, h, QByteArray(), bold_), true,
                            Angle(), Vector2F(0, 0), nullptr, metric_));
    applyStyleChange(list);
}

Box2 CadObject_text::textBound(const Canvas &canvas) const
{
    if (points_.isEmpty())
        return Box2();
    // Each uppercase letter counts one and a half: "AbC" gives c = 4.
    double c = text_.size();
    for (const QChar ch : text_) {
        const ushort u = ch.unicode();
        if ((u >= 'A' && u <= 'Z') || (u > 127 && ch.category() == QChar::Letter_Uppercase))
            c += 0.5;
    }
    const QPointF p = points_.point(0);
    const double x = p.x();
    const double y = p.y();
    if (metric_) {
        const double s = drawnSize();
        // With s=1 and "AbC", the box runs from x-0.1 to x+4.2 and from y-2 to y+0.2.
        return Box2(Point2F(x - 0.1 * s, y - 2 * s), Point2F(x + 0.2 * s + c * s, y + 0.2 * s));
    }
    const double s = size_;
    // k turns a paper length into model units by taking the x of paperToModel((paper, 0)).
    const auto k = [&canvas](double paper) { return canvas.paperToModel(Point2F(paper, 0)).x(); };
    // Here size_ scales paper metres directly, not drawing units.
    return Box2(Point2F(x - k(0.002), y - k(0.002 * s)),
                Point2F(x + k((0.004 + 0.0006 * c) * s), y + k(0.001)));
}

int CadObject_text::isTouched(const Canvas &canvas, const QPointF &point) const
{
    if (!parent_ || points_.isEmpty())
        return 2;
    const Box2 box = textBound(canvas);
    // An empty box, for example with no anchor, never counts as touched.
    if (box.isEmpty())
        return 2;
    return box.contains(Point2F(point)) ? 1 : 2;
}

void CadObject_text::save(StoredItem *item, GFile *) const
{
    item->appendNUM("sys_GID", gid_);
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("text"));
    item->appendSTR("text", oneLine(text_));
    // Six significant digits: 2.3456789 is saved as "2.34568".
    item->appendSTR("size", QString::number(size_, 'g', 6));
    item->appendSTR("bold", bold_ ? QStringLiteral("true") : QStringLiteral("false"));
    // "link_line" is written only together with "link_file", which is the only case load() reads
    // it.
    if (!linkFile_.isEmpty()) {
        item->appendSTR("link_file", oneLine(linkFile_));
        item->appendNUM("link_line", linkLine_);
    }
    if (metric_)
        item->appendSTR("metric", QStringLiteral("true"));
    item->appendSTR("color", color_.toString());
    // The presence of "color_back" is what load() takes as the background flag.
    if (colorBackUse_)
        item->appendSTR("color_back", colorBack_.toString());
    // At most two points, matching the two that load() reads.
    for (int i = 0; i < 2 && i < points_.count(); ++i)
        savePoint(item, i);
}

ObjectDisplable *CadObject_text::clone() const
{
    auto *copy = new CadObject_text(text_, parent_, color_, colorBackUse_, colorBack_, 0,
                                    isInPool() ? InPool : Free);
    copyPointsAbsolute(*this, copy);
    copy->size_ = size_;
    copy->metric_ = metric_;
    copy->bold_ = bold_;
    copy->linkFile_ = linkFile_;
    copy->linkLine_ = linkLine_;
    return copy;
}

void CadObject_text::setSymbology()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    // An attribute size of 2 with a symbol scale of 0.5 gives size_ 1; captureSymbology() divides
    // the scale back out.
    metric_ = attrs->metric_.value_;
    size_ = attrs->size_.value_;
    if (metric_)
        size_ *= CadSettings::instance()->symbolScale_;
    color_ = attrs->color_.value_;
    colorBackUse_ = attrs->color2Use_.value_;
    if (colorBackUse_)
        colorBack_ = attrs->color2_.value_;
    bold_ = attrs->bold_.value_;
}

void CadObject_text::captureSymbology()
{
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->metric_.set(metric_);
    // A symbol scale of 0 cannot be divided out; the size goes as it is.
    const double scale = CadSettings::instance()->symbolScale_;
    // An infinite or NaN scale is also left undivided.
    const bool divide = metric_ && scale != 0.0 && std::isfinite(scale);
    attrs->size_.set(divide ? size_ / scale : size_);
    attrs->color_.set(color_);
    attrs->color2Use_.set(colorBackUse_);
    if (colorBackUse_)
        attrs->color2_.set(colorBack_);
    attrs->bold_.set(bold_);
}

int CadObject_text::load(StoredItem *item, GFile *file)
{
    if (!file || !isEntityRecord(item, "text"))
        return 0;
    std::vector<std::unique_ptr<ObPoint>> points = leadingPoints(item, 2);
    // The anchor must be given as numbers; a text-only first point refuses the record.
    if (points.empty() || !points.front())
        return 0;
    const StoredAttr *textAttr = item->get("text");
    if (!textAttr)
        return 0;

    QString text = textAttr->valueText();
    double size = 2.0;
    bool bold = false;
    const StoredAttr *sizeAttr = item->get("size");
    const StoredAttr *boldAttr = item->get("bold");
    // "2.5|b|Room 1" gives size 2.5, bold and "Room 1". With only one bar, as in "2|Hi", the flag
    // and the text are both "Hi".
    if (!sizeAttr && !boldAttr && text.contains(QLatin1Char('|'))) {
        // Older files: size|flag|text in the text itself. Records written
        // now always carry "size" and "bold", so a "|" of the user's text
        // stays as it is.
        const int first = text.indexOf(QLatin1Char('|'));
        size = sizeValue(text.left(first));
        const QString rest = text.mid(first + 1);
        const int second = rest.indexOf(QLatin1Char('|'));
        const QString flag = second < 0 ? rest : rest.left(second);
        text = second < 0 ? rest : rest.mid(second + 1);
        bold = flag == QLatin1String("b");
    } else {
        // Only the exact text "true" turns bold on.
        bold = boldAttr && boldAttr->valueText() == QLatin1String("true");
        // Without "size" the default of 2.0 stays.
        if (sizeAttr)
            size = sizeValue(sizeAttr->valueText());
    }
    const StoredAttr *metricAttr = item->get("metric");
    const bool metric = metricAttr && metricAttr->valueText() == QLatin1String("true");
    // A colour given as a number falls back to black.
    const Color color = isText(item, "color") ? Color(item->get("color")->valueText())
                                              : Color(Color::black);
    const bool backUse = isText(item, "color_back");
    const Color back = backUse ? Color(item->get("color_back")->valueText()) : Color(Color::white);

    auto *object = new CadObject_text(text, file, color, backUse, back, recordGid(item));
    // Released so the vector no longer deletes the point once points_ holds it.
    object->points_.append(points.front().release());
    object->size_ = size;
    object->metric_ = metric;
    object->bold_ = bold;
    // A second point given as text is logged and dropped, leaving the text with its anchor only.
    if (points.size() > 1) {
        if (points[1])
            object->points_.append(points[1].release());
        else
            kcLog(QStringLiteral("the second point of a text record is no number and is left out"));
    }
    if (isText(item, "link_file")) {
        object->linkFile_ = item->get("link_file")->valueText();
        const StoredAttrNUM *line = numericAttr(item, "link_line");
        object->linkLine_ = line ? line->intValue(0) : 0;
    }
    return 1;
}

} // namespace Orx
