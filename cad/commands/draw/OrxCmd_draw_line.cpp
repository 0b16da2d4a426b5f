/*
 * Draws two-point lines (CadLine) with the current colour, width, style and end symbols. The first
 * click is held in input_ together with what input_.taken records for it. The second click is
 * ortho-adjusted and appended; the line is then created empty, appendEnds supplies its ends,
 * applyAttributes styles it, its glued points are updated and the input is cleared. enterMove
 * shows a plain line plus a Free CadLine with the symbols. dialogHtml and dialogZml build the two
 * panel forms.
 */
#include "OrxCmd_draw_line.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadLine.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxPanelSnippet.h"
#include "OrxSymbolPalette.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {


Cmd_draw_line::Cmd_draw_line() : CmdCad(QStringLiteral("draw line"))
{
}

Cmd_draw_line::~Cmd_draw_line() = default;

QString Cmd_draw_line::hint() const
{
    return input_.pointHint();
}

// The ortho link toggles the setting. Each colour name is right-justified to seven characters
// inside the link, so "red" becomes four spaces and "red".
QString Cmd_draw_line::dialogHtml() const
{
    QString html = QStringLiteral("<p><a href='kcview:://#cad_set_ortho'>");
    html += CadSettings::instance()->ortho_ ? QStringLiteral("is ortho") : QStringLiteral("is not ortho");
    html += QStringLiteral("</a></p><p>");
    for (const char *name : {"white", "red", "green", "blue", "yellow", "cyan", "magenta", "gray", "lgray",
                             "dgray", "orange", "brown"}) {
        const QString n = QString::fromLatin1(name);
        html += QStringLiteral("<a href='kcview:://#cad_set_color ") + n.rightJustified(7, QLatin1Char(' '))
            + QStringLiteral("'> [") + n + QStringLiteral("]</a>");
    }
    html += QStringLiteral("</p>");
    return html;
}

QString Cmd_draw_line::dialogZml() const
{
    // The width and size rows hold edit boxes.
    ZmlWriter w(true);
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsWidth());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    const GFile *file = ActiveFile::file();
    w.add(QStringLiteral("TC;CT;text: beg:;;"));
    if (file)
        addPanelSnippet(w, symbolPalette(file->symbolsBeg_, QStringLiteral("line_beg")));
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    w.add(QStringLiteral("TC;CT;text: end:;;"));
    if (file)
        addPanelSnippet(w, symbolPalette(file->symbolsEnd_, QStringLiteral("line_end")));
    addPanelSnippet(w, controlsTextSize(0, CadSettings::instance()->symbolScale_, "size"));
    return w.text();
}

// Only a second point is adjusted, and only toward the first held point while ortho is on; the
// first point is never changed.
QPointF Cmd_draw_line::adjustPoint(const QPointF &point) const
{
    if (input_.isEmpty() || !CadSettings::instance()->ortho_)
        return point;
    return DrawInput::ortho(input_.at(0), point);
}

// Metric sizes come out positive (size times symbol scale); symbolic ones come out negated, so a
// symbolic 3 gives -3. No other flag is set, so the sign alone tells the two apart.
double Cmd_draw_line::currentSymbolSize()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    if (attrs->metric_.value_)
        return attrs->size_.value_ * CadSettings::instance()->symbolScale_;
    return -attrs->size_.value_;
}

void Cmd_draw_line::applyAttributes(CadLine *line)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    line->color_ = attrs->color_.value_;
    line->width_ = attrs->width_.value_;
    line->symbolBeg_ = attrs->symbolBeg_.value_;
    line->symbolEnd_ = attrs->symbolEnd_.value_;
    line->size_ = currentSymbolSize();
}

void Cmd_draw_line::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    // A point that reaches no drawing or no view is dropped whole: the
    // command neither holds it nor builds from it.
    GFile *file = DrawInput::targetFile(view);
    if (!file)
        return;

    // taken records the raw point; for the second point its position is replaced by the
    // ortho-adjusted one while the rest of what was taken is kept.
    DrawInput::Taken taken = input_.taken(point);
    if (input_.isEmpty()) {
        input_.append(taken, file);
        DrawInput::clearPreview(view);
        return;
    }

    taken.point = adjustPoint(point);
    input_.append(taken, file);

    // The line starts with no points; appendEnds supplies both ends from input_.
    auto *line = new CadLine({}, file, 0);
    line->style_ = CadAttrCol::instance()->style_.value_;
    countActiveFileChange();
    // A glue taken in another drawing names an object of that one and is
    // dropped here.
    input_.appendEnds(*line, *file);
    // Attributes go on once both ends exist, and the glued points are updated last, on the
    // finished line.
    applyAttributes(line);
    line->updateGluedPoints();

    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_line::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;

    const CadAttrCol *attrs = CadAttrCol::instance();
    const QPointF first = input_.at(0);
    const QPointF cursor = adjustPoint(point);
    // The quick line uses drawing coordinates and the raw width; the CadLine preview converts both
    // points to the file's coordinates so its end symbols show as built.
    pack->addDynamic(new EntityLine(first, cursor, attrs->color_.value_, attrs->width_.value_));

    // Without an active file only the plain line is shown.
    if (GFile *file = ActiveFile::file()) {
        // Free: it takes no number and never reaches a file or a scene.
        CadLine preview({file->toLocal(first), file->toLocal(cursor)}, DrawInput::placementFile(*file), 0,
                        GObject::Free);
        applyAttributes(&preview);
        DrawInput::addObject(pack, preview);
    }
    DrawInput::endPreview(pack);
}

void Cmd_draw_line::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
