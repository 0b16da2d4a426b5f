/*
 * Implements the text box command. The first two clicks store corners in corners_. The click that
 * arrives with two corners held builds a CadObject_textBox between them, and its own position is
 * not used. The box takes the paragraph editor, and a fresh empty editor replaces it. Typed text
 * goes to editor_ through enterText. Each move previews a free box sharing that editor, so the
 * preview shows the text typed so far.
 */
#include "OrxCmd_draw_textBox.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_textBox.h"
#include "OrxCadSettings.h"
#include "OrxDrawInput.h"
#include "OrxGFile.h"
#include "OrxPanelSnippet.h"
#include "OrxPgraphColEditor.h"
#include "OrxPgraphItem.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_draw_textBox::Cmd_draw_textBox()
    : CmdCad(QStringLiteral("draw text box")), editor_(PgraphColEditor::makeEmpty())
{
}

Cmd_draw_textBox::~Cmd_draw_textBox() = default;

QString Cmd_draw_textBox::hint() const
{
    // With two corners held, the hint still asks for the second point, because the next click
    // builds the box.
    return corners_.isEmpty() ? QStringLiteral("enter first point")
                              : QStringLiteral("enter second point or reset");
}

QString Cmd_draw_textBox::dialogZml() const
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    const QString space = QStringLiteral("TC;CT;text: <space>;;");
    const QString row = QStringLiteral("TC;CT;text: <hup>;;");
    ZmlWriter w(true);
    addPanelSnippet(w, controlsTextSize(1, CadSettings::instance()->symbolScale_, "metric text size"));
    w.add(space + space + space);
    w.add(attrs->bold_.value_ ? QStringLiteral("TC;CT;text: <b>text bold</b>;cmd: cad_set_text_bold;;")
                              : QStringLiteral("TC;CT;text: text normal;cmd: cad_set_text_bold;;"));
    w.add(QStringLiteral("TC;CT;text: text color:;;") + space);
    addPanelSnippet(w, controlsColor("3"));
    w.add(row + space + row + row);
    DrawInput::addBackgroundColor(w);
    w.add(row);
    DrawInput::addBoundaryColor(w);
    w.add(row);
    addPanelSnippet(w, controlsWidth());
    w.add(space + space + space);
    addPanelSnippet(w, controlsLineStyle());
    return w.text();
}

void Cmd_draw_textBox::applyAttributes(CadObject_textBox *box)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    box->backColor_ = attrs->color2_.value_;
    box->backShown_ = attrs->color2Use_.value_;
    box->color_ = attrs->color_.value_;
    box->lineShown_ = attrs->colorUse_.value_;
    box->width_ = attrs->width_.value_;
    box->style_ = attrs->style_.value_;
}

void Cmd_draw_textBox::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    // A point out of every range would store nothing sensible.
    if (!file || !DrawInput::isFinite(point))
        return;
    // The first two clicks only store corners, in drawing coordinates; they are converted to the
    // file's coordinates when the box is built.
    if (corners_.count() < 2) {
        corners_.append(point);
        DrawInput::clearPreview(view);
        return;
    }
    // The box takes the editor and lies where its corners were entered,
    // whatever the file's placement.
    auto *box = new CadObject_textBox(editor_.release(), true, Point2F(file->toLocal(corners_.at(0))),
                                      Point2F(file->toLocal(corners_.at(1))), file);
    // The attributes come from CadAttrCol after construction, as for the preview.
    applyAttributes(box);
    DrawInput::countChange(file);
    // The released editor now belongs to the box, so editor_ needs a new empty one before the next
    // enterText or preview uses it.
    editor_ = PgraphColEditor::makeEmpty();
    // Clearing the corners makes the next click start a new box.
    corners_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_textBox::enterMove(const QPointF &point, Display *view)
{
    // The view is activated on every move, even before a corner is held.
    activateView(view);
    if (corners_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    QPointF a = corners_.at(0);
    // With one corner held, the preview stretches to the cursor; with two, it stays at the stored
    // corners and ignores the cursor.
    QPointF b = corners_.count() > 1 ? corners_.at(1) : point;
    // Free and sharing the editor; with a file active it lies in a file of
    // that file's placement, so it shows as the placed box will.
    GFile *file = ActiveFile::file();
    GFile *placement = file ? DrawInput::placementFile(*file) : nullptr;
    // Without an active file the corners stay in drawing coordinates and the preview has no file.
    if (file) {
        a = file->toLocal(a);
        b = file->toLocal(b);
    }
    // Built on the stack, the preview ends at return, while editor_ keeps the editor for the next
    // move.
    CadObject_textBox preview(editor_.get(), false, Point2F(a), Point2F(b), placement, 0, GObject::Free);
    applyAttributes(&preview);
    DrawInput::addObject(pack, preview);
    DrawInput::endPreview(pack);
}

void Cmd_draw_textBox::enterReset(Display *view)
{
    // Reset steps back one corner per call: with two corners the first reset drops the second and
    // the next drops the first; with none it only clears the preview.
    if (!corners_.isEmpty())
        corners_.removeLast();
    DrawInput::clearPreview(view);
}

void Cmd_draw_textBox::enterText(const QString &text)
{
    // A key the editor does not take changes nothing else.
    if (!editor_->processKey(text))
        return;
    // A taken key sets the current text run to the current boldness, colour 3 and the raw size,
    // which is not scaled as in Cmd_draw_text::currentSize.
    if (PgraphItemText *run = editor_->cursor_.currentText()) {
        const CadAttrCol *attrs = CadAttrCol::instance();
        run->bold_ = attrs->bold_.value_;
        run->color_ = attrs->color3_.value_;
        run->size_ = attrs->size_.value_;
    }
}

} // namespace Orx
