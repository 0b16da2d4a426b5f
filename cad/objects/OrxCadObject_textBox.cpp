/*
 * Draws, copies, saves and loads two kinds of object. The linear base turns whatever linearPoint
 * and linearPointCount yield into an outline, so the text box overrides just those two to get its
 * four-sided frame. The text box keeps two object points, the upper-left corner and the centre,
 * and derives the opposite corner by mirroring one through the other. Display stacks the frame, an
 * optional background plate, the paragraphs and the outline. The record holds the two corners
 * rather than the centre, so load rebuilds the box through the constructor, and the paragraph runs
 * travel as strings through itemForm and applyForm.
 */
#include "OrxCadObject_textBox.h"

#include "KcLogger.h"
#include "OrxCadAttrCol.h"
#include "OrxCadRecord.h"
#include "OrxEntity2Text.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxGFile.h"
#include "OrxObPoint.h"
#include "OrxObPointXy.h"
#include "OrxPgraphColEditor.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// The line-type name drawn as one unbroken polyline; save leaves it out of the record, and load
// falls back to it when "style" is absent.
const QByteArray solid = QByteArrayLiteral("solid");

// Where the snap point of a box without two points goes: out of reach.
const QPointF outOfReach(1e10, 1e10);

// The size keeps six significant digits, so 2.5 is written as "2.5" and 1.23456789 as "1.23457".
// Load splits at the first ';', so a semicolon inside the run's text survives the round trip.
QString itemForm(const PgraphItemText &text)
{
    return QString::number(text.size_, 'g', 6) + QLatin1Char(',')
        + (text.bold_ ? QLatin1String("1,") : QLatin1String("0,")) + text.color_.toString()
        + QLatin1Char(';') + text.text();
}

// "size,bold,r,g,b": all five must be numbers, else the run keeps its
// defaults.
void applyForm(const QString &form, PgraphItemText *text)
{
    // Fields past the fifth are ignored.
    const QStringList fields = form.split(QLatin1Char(','));
    // Too few fields return silently, without the log message that a non-numeric field produces.
    if (fields.size() < 5)
        return;
    double v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = storedNumberValue(fields.at(i), &ok);
        if (!ok) {
            kcLog(QStringLiteral("a text run whose form is no number keeps its formatting: ")
                  + form.toHtmlEscaped());
            return;
        }
    }
    // Fields are applied only after all five have been read, so a bad third field leaves the size
    // untouched too. For example, "2.5,1,255,0,0" gives size 2.5, bold, and colour (255,0,0).
    text->size_ = v[0];
    text->bold_ = clampToInt(v[1]) != 0;
    text->color_ = Color(clampToInt(v[2]), clampToInt(v[3]), clampToInt(v[4]));
}

} // namespace

// ---------------------------------------------------------------------------

CadObject_linearBase::CadObject_linearBase(const QList<QPointF> &points, GFile *file, int gid,
                                           Membership membership)
    : ObjectDisplable(points, file, gid, membership), color_(Color::blue), style_(solid)
{
    // Only with a file; the prototypes are built with none and stay detached.
    if (file)
        file->addObject(this);
}

void CadObject_linearBase::display(EntityList &list, Scene *) const
{
    appendOutline(list);
    applyStyleChange(list);
}

void CadObject_linearBase::appendOutline(EntityList &list) const
{
    // A hidden outline adds nothing, but display still applies the style change afterwards.
    if (!lineShown_)
        return;
    // The count comes from the virtual method, so the text box yields 5 points, and 4 segments
    // when not solid. Below 2 points a patterned line draws nothing, while "solid" still adds a
    // line of that one point.
    const int n = linearPointCount();
    const QString type = QString::fromUtf8(style_);
    if (style_ == solid) {
        auto *line = new EntityLine(Style::createLineByName(color_, width_, type, QByteArray()), true,
                                    nullptr);
        for (int i = 0; i < n; ++i)
            line->points_.append(linearPoint(i));
        list.add(line);
        return;
    }
    for (int i = 1; i < n; ++i) {
        auto *line = new EntityLine(Style::createLineByName(color_, width_, type, QByteArray()), true,
                                    nullptr);
        line->points_.append(linearPoint(i - 1));
        line->points_.append(linearPoint(i));
        list.add(line);
    }
}

// Reads the current attributes into the object; captureSymbology below copies the other way.
void CadObject_linearBase::setSymbology()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    color_ = attrs->color_.value_;
    width_ = attrs->width_.value_;
    style_ = attrs->style_.value_;
}

void CadObject_linearBase::captureSymbology()
{
    CadAttrCol *attrs = CadAttrCol::instance();
    attrs->color_.set(color_);
    attrs->width_.set(width_);
    attrs->style_.set(style_);
}

QPointF CadObject_linearBase::linearPoint(int i) const
{
    return points_.point(i);
}

int CadObject_linearBase::linearPointCount() const
{
    return points_.count();
}

// 0 here; the text box answers 1.
int CadObject_linearBase::linearFlag() const
{
    return 0;
}

// ---------------------------------------------------------------------------

CadObject_textBox::CadObject_textBox(PgraphColEditor *editor, bool ownsEditor, const Point2F &a,
                                     const Point2F &b, GFile *file, int gid, Membership membership)
    : CadObject_linearBase(QList<QPointF>(), file, gid, membership), backColor_(Color::green),
      editor_(editor), ownsEditor_(ownsEditor)
{
    if (!editor_) {
        editor_ = new PgraphColEditor;
        editor_->fillDemo();
        ownsEditor_ = true;
    }
    // The corners are normalised. For example, a=(10,0) and b=(0,5) give the corner (0,5), the
    // centre (5,2.5) and the opposite corner (10,0).
    const double x0 = std::min(a.x(), b.x());
    const double x1 = std::max(a.x(), b.x());
    const double y0 = std::min(a.y(), b.y());
    const double y1 = std::max(a.y(), b.y());
    // These cached values let storedOpposite return b exactly as given until a point moves.
    givenCorner_ = QPointF(x0, y1);
    givenCentre_ = QPointF(x0 + (x1 - x0) * 0.5, y1 + (y0 - y1) * 0.5);
    givenOpposite_ = QPointF(x1, y0);
    points_.append(new ObPointXy(givenCorner_));
    points_.append(new ObPointXy(givenCentre_));
}

CadObject_textBox::~CadObject_textBox()
{
    // A borrowed editor stays with the caller.
    if (ownsEditor_)
        delete editor_;
}

QPointF CadObject_textBox::oppositeCorner() const
{
    // One point counts as its own opposite, so the box collapses to that point; with no points the
    // origin is returned.
    if (points_.count() < 2)
        return points_.isEmpty() ? QPointF() : points_.point(0);
    // Mirrored in drawing coordinates: 2×(5,2.5) − (0,5) = (10,0).
    return points_.point(1) * 2.0 - points_.point(0);
}

QPointF CadObject_textBox::storedCorner() const
{
    return points_.isEmpty() ? QPointF() : points_.at(0)->xy();
}

QPointF CadObject_textBox::storedOpposite() const
{
    // These use the stored point positions (xy), unlike oppositeCorner, which uses drawing
    // positions.
    if (points_.count() < 2)
        return storedCorner();
    const QPointF corner = points_.at(0)->xy();
    const QPointF centre = points_.at(1)->xy();
    // Exact equality: any move of either point drops the cached opposite, and the mirror is used
    // from then on.
    if (corner == givenCorner_ && centre == givenCentre_)
        return givenOpposite_;
    return centre * 2.0 - corner;
}

void CadObject_textBox::display(EntityList &list, Scene *) const
{
    // The text entity below needs a box, so an empty point list draws nothing at all.
    if (gid_ < 0 || points_.isEmpty())
        return;
    const Box2 box(Point2F(points_.point(0)), Point2F(oppositeCorner()));

    auto *frame = new EntityLine(Color(Color::gray), 0.2, nullptr);
    // Corner 0 repeats to close the frame.
    for (int i : {0, 1, 2, 3, 0})
        frame->points_.append(box.corner(i));
    list.add(frame);

    if (backShown_) {
        auto *style = new Style(QByteArray());
        // The opacity is clamped. For example, 1.5 gives 382.5, which is held to 255, and a
        // negative opacity gives 0.
        const int alpha = std::max(0, std::min(255, clampToInt(255 * backOpacity_)));
        style->features_.add(new SfeatArea(backColor_, alpha));
        auto *area = new EntityArea(style, true, nullptr);
        for (int i = 0; i < 4; ++i)
            area->points_.append(box.corner(i));
        list.add(area);
    }

    // The entity gets a clone of the paragraphs, spanning box corners 0 and 2, in black at size 2.
    list.add(new Entity2Text(editor_->clone(), box.corner(0), box.corner(2), 0, 0,
                             Style::createText(Color(Color::black), 2.0, QByteArray(), false), true,
                             nullptr, true));
    appendOutline(list);
    applyStyleChange(list);
}

void CadObject_textBox::save(StoredItem *item, GFile *) const
{
    item->appendSTR("type", QStringLiteral("entity"));
    item->appendSTR("entity", QStringLiteral("textbox"));
    item->appendNUM("sys_GID", gid_);
    // The corners are stored, not the centre; load hands them back to the constructor, which
    // normalises them again.
    for (const QPointF &p : {storedCorner(), storedOpposite()}) {
        auto *attr = new StoredAttrNUM("point");
        attr->append(p.x());
        attr->append(p.y());
        item->append(attr);
    }
    saveParagraphs(*editor_, item);
    // Absence means hidden, so load gives a hidden background the colour black; the outline colour
    // is handled the same way.
    if (backShown_)
        appendColor(item, "color", backColor_);
    if (lineShown_)
        appendColor(item, "color_line", color_);
    item->appendNUM("width", width_);
    // "solid" and an opacity of 1.0 are the load defaults, so writing them would add nothing.
    if (style_ != solid)
        item->appendSTR("style", QString::fromUtf8(style_));
    if (backOpacity_ != 1.0)
        item->appendNUM("transparency", backOpacity_);
}

QString CadObject_textBox::info() const
{
    return QStringLiteral("LINEREF: ");
}

Box2 CadObject_textBox::bound() const
{
    if (points_.isEmpty())
        return Box2();
    return Box2(Point2F(points_.point(0)), Point2F(oppositeCorner()));
}

ObjectDisplable *CadObject_textBox::clone() const
{
    // Gid 0 makes the file assign a fresh number. The copy owns a cloned editor and keeps the
    // original's pool membership.
    auto *copy = new CadObject_textBox(editor_->clone(), true, storedCorner(), storedOpposite(),
                                       parent_, 0, isInPool() ? InPool : Free);
    copy->color_ = color_;
    copy->width_ = width_;
    copy->style_ = style_;
    copy->lineShown_ = lineShown_;
    copy->backColor_ = backColor_;
    copy->backShown_ = backShown_;
    copy->backOpacity_ = backOpacity_;
    return copy;
}

int CadObject_textBox::snapCount() const
{
    // One more than the object points: the extra index is the midpoint of point 0 and point 1.
    return points_.count() + 1;
}

QPointF CadObject_textBox::snapPoint(int i) const
{
    const int n = points_.count();
    if (i >= 0 && i < n)
        return points_.point(i);
    // For example, corner (0,5) and centre (5,2.5) give (2.5,3.75). With fewer than two points the
    // extra index has no midpoint and falls out of reach.
    if (i == n && n >= 2)
        return (points_.point(0) + points_.point(1)) / 2.0;
    return outOfReach;
}

QPointF CadObject_textBox::linearPoint(int i) const
{
    const QPointF a = points_.isEmpty() ? QPointF() : points_.point(0);
    const QPointF b = oppositeCorner();
    // Indices 1 to 3 walk the box from the upper-right corner to the lower-left one; every other
    // index, 4 included, returns point 0, which closes the outline.
    switch (i) {
    case 1:
        return QPointF(b.x(), a.y());
    case 2:
        return b;
    case 3:
        return QPointF(a.x(), b.y());
    default:
        return a;
    }
}

int CadObject_textBox::linearPointCount() const
{
    return 5;
}

int CadObject_textBox::linearFlag() const
{
    return 1;
}

int CadObject_textBox::load(StoredItem *item, GFile *file)
{
    // On failure nothing is created and 0 is returned. On success a new box is built and joins the
    // file, while the object called on stays as it is.
    if (!file || !isEntityRecord(item, "textbox"))
        return 0;
    // The first two "point" records are read; a box with only one fails.
    const StoredAttrNUM *a = numericAttr(item, "point", 0);
    const StoredAttrNUM *b = numericAttr(item, "point", 1);
    if (!a || !b)
        return 0;

    // The new box owns this editor.
    auto *editor = new PgraphColEditor;
    loadParagraphs(item, editor);
    auto *box = new CadObject_textBox(editor, true, Point2F(a->value(0), a->value(1)),
                                      Point2F(b->value(0), b->value(1)), file, recordGid(item));
    const StoredAttrNUM *back = numericAttr(item, "color");
    box->backShown_ = back != nullptr;
    // Only the presence of the record shows the background; the same holds for the outline below.
    box->backColor_ = back ? colorOf(back) : Color(Color::black);
    const StoredAttrNUM *line = numericAttr(item, "color_line");
    box->lineShown_ = line != nullptr;
    box->color_ = line ? colorOf(line) : Color(Color::black);
    box->width_ = recordNumber(item, "width", 0.25);
    const StoredAttr *style = item->get("style");
    box->style_ = style ? style->valueText().toUtf8() : solid;
    box->backOpacity_ = recordNumber(item, "transparency", 1.0);
    return 1;
}

void CadObject_textBox::saveParagraphs(const PgraphCol &paragraphs, StoredItem *item)
{
    for (int p = 0; p < paragraphs.count(); ++p) {
        const Pgraph *paragraph = paragraphs.get(p);
        // A paragraph without text runs writes nothing and so disappears on reload. Runs that are
        // not text are skipped.
        bool first = true;
        for (int i = 0; i < paragraph->count(); ++i) {
            PgraphItem *run = paragraph->get(i);
            const PgraphItemText *text = run ? run->asText() : nullptr;
            if (!text)
                continue;
            item->appendSTR(first ? "text_pgraph" : "text_item", itemForm(*text));
            first = false;
        }
    }
}

void CadObject_textBox::loadParagraphs(const StoredItem *item, PgraphCol *paragraphs)
{
    for (int i = 0; i < item->count(); ++i) {
        const StoredAttr *attr = item->attr(i);
        const bool opens = attr->name() == "text_pgraph";
        // Attributes that are numeric, or that bear any other name, are skipped.
        if (!attr->getAsSTR() || (!opens && attr->name() != "text_item"))
            continue;
        // This count test applies only when the collection starts empty; if it already holds
        // paragraphs, a leading "text_item" joins the last of them.
        if (opens || paragraphs->count() == 0)
            paragraphs->add(new Pgraph);
        const QString value = attr->valueText();
        const int cut = value.indexOf(QLatin1Char(';'));
        // Without a ';' the whole value is both the form and the text. For example, "hello" splits
        // into a single field, so the run reads "hello" with its default formatting.
        const QString form = cut < 0 ? value : value.left(cut);
        auto *text = new PgraphItemText(cut < 0 ? value : value.mid(cut + 1));
        applyForm(form, text);
        paragraphs->last()->add(text);
    }
}

} // namespace Orx
