/*
 * Runs the paragraph-text command. Typed keys go to an editor that the command owns. The first
 * click stores a corner, and the second creates the text object and hands it the editor. While a
 * corner is held, each cursor move draws a free preview object that shares the same editor, so the
 * overlay shows the text as it is typed. After placing, a fresh empty editor replaces the one
 * given away.
 */
#include "OrxCmd_draw2_text.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject2_text.h"
#include "OrxCadSettings.h"
#include "OrxDrawInput.h"
#include "OrxGFile.h"
#include "OrxPanelSnippet.h"
#include "OrxPgraphColEditor.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_draw2_text::Cmd_draw2_text()
    : CmdCad(QStringLiteral("draw text2")), editor_(std::make_unique<PgraphColEditor>())
{
    // Only the editor made here gets the sample content; later editors come from makeEmpty().
    editor_->fillDemo();
}

Cmd_draw2_text::~Cmd_draw2_text() = default;

QString Cmd_draw2_text::hint() const
{
    return QStringLiteral("enter point to position text");
}

QString Cmd_draw2_text::dialogZml() const
{
    ZmlWriter w(true);
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    // Rows that carry data (size, colours) go through addPanelSnippet so that their data are
    // escaped; the fixed rows are plain template text.
    addPanelSnippet(w, controlsTextSize(0, CadSettings::instance()->symbolScale_, "size"));
    w.add(QStringLiteral("TC;CT;text: <space>;;TC;CT;text: <space>;;TC;CT;text: <space>;;"));
    // The label follows the bold setting at the time the panel text is built; both rows carry the
    // same toggle command.
    w.add(CadAttrCol::instance()->bold_.value_
              ? QStringLiteral("TC;CT;text: <b>text bold</b>;cmd: cad_set_text_bold;;")
              : QStringLiteral("TC;CT;text: text normal;cmd: cad_set_text_bold;;"));
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: text color:;;"));
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"
                         "TC;CT;text: box color:;;TC;CT;text: <space>;;"));
    addPanelSnippet(w, controlsColor("second"));
    w.add(QStringLiteral("TC;CT;text: <space>;;TC;CB;text: not use;cmd: cad_set_color2_use;;"));
    return w.text();
}

void Cmd_draw2_text::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    // A point out of every range would store nothing sensible.
    if (!file || !DrawInput::isFinite(point))
        return;
    // First click: keep the corner and clear the overlay, without creating anything.
    if (points_.isEmpty()) {
        points_.append(point);
        DrawInput::clearPreview(view);
        return;
    }
    // The text takes the editor; the box lies where the corners were
    // entered, whatever the file's placement.
    new CadObject2_text(editor_.release(), true, Point2F(file->toLocal(points_.first())),
                        Point2F(file->toLocal(point)), file);
    DrawInput::countChange(file);
    // A new empty editor keeps editor_ non-null, which editor() and enterText rely on.
    editor_ = PgraphColEditor::makeEmpty();
    points_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw2_text::enterMove(const QPointF &point, Display *view)
{
    activateView(view);
    GFile *file = ActiveFile::file();
    if (!file)
        return;
    UpdateLock lock;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    if (!points_.isEmpty()) {
        // Free, sharing the editor, in a file of the active file's
        // placement: it shows as the placed text will and never reaches a
        // file.
        CadObject2_text preview(editor_.get(), false, Point2F(file->toLocal(point)),
                                Point2F(file->toLocal(points_.first())), DrawInput::placementFile(*file), 0,
                                GObject::Free);
        // The stack object is drawn into the pack and destroyed at the end of this block, while
        // the shared editor stays with the command.
        DrawInput::addObject(pack, preview);
    }
    DrawInput::endPreview(pack);
}

void Cmd_draw2_text::enterText(const QString &text)
{
    // Keys go to the current editor whether or not a corner is held.
    editor_->processKey(text);
}

} // namespace Orx
