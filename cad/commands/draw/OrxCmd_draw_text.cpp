/*
 * Implements the one-line text command. Each click takes the point with its glue into input_. It
 * then builds a CadObject_text in the active file with the settings text, the current attributes
 * and, when set, the link, anchored at that point. input_ is cleared right after, so it holds no
 * point between clicks. Moves build a free text on the stack at the cursor, in the placement file
 * of the active file, and add it to the overlay. applyAttributes serves both paths, so preview and
 * placed text look the same.
 */
#include "OrxCmd_draw_text.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxDrawInput.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxPanelSnippet.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_draw_text::Cmd_draw_text()
    : CmdCad(QStringLiteral("draw text")), input_(DrawInput::Glue::VertexWithOffset)
{
}

QString Cmd_draw_text::hint() const
{
    return QStringLiteral("enter point to position text");
}

QString Cmd_draw_text::dialogZml() const
{
    const CadSettings *settings = CadSettings::instance();
    const CadAttrCol *attrs = CadAttrCol::instance();
    ZmlWriter w(true);
    // The current text is added with addPlain, so its characters are not read as panel markup; the
    // edit box sends the edited text back with the text command.
    w.add(QStringLiteral("TC;CE;text: ")).addPlain(settings->text_);
    w.add(QStringLiteral(";cmd: text \"$TEXT\";width: 600;;TC;CT;text: <space>;;"));
    w.add(attrs->bold_.value_ ? QStringLiteral("TC;CT;text: <b>bold</b>;cmd: cad_set_text_bold;;")
                              : QStringLiteral("TC;CT;text: normal;cmd: cad_set_text_bold;;"));
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsTextSize(0, settings->symbolScale_, "size"));
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: color:;;"));
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    DrawInput::addBackgroundColor(w);
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsLink());
    return w.text();
}

double Cmd_draw_text::currentSize()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    // Example: metric size 2.5 with symbol scale 100 stores 250; a non-metric size is stored
    // unchanged.
    if (attrs->metric_.value_)
        return attrs->size_.value_ * CadSettings::instance()->symbolScale_;
    return attrs->size_.value_;
}

void Cmd_draw_text::applyAttributes(CadObject_text *text)
{
    const CadAttrCol *attrs = CadAttrCol::instance();
    text->setText(CadSettings::instance()->text_);
    text->color_ = attrs->color_.value_;
    text->colorBackUse_ = attrs->color2Use_.value_;
    text->colorBack_ = attrs->color2_.value_;
    text->bold_ = attrs->bold_.value_;
    text->metric_ = attrs->metric_.value_;
    text->size_ = currentSize();
}

void Cmd_draw_text::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    // A point out of every range would store nothing sensible.
    if (!file || !DrawInput::isFinite(point))
        return;
    input_.append(input_.taken(point), file);

    const CadAttrCol *attrs = CadAttrCol::instance();
    // The constructor gets the colours, then applyAttributes sets them again together with text,
    // boldness, metric flag and size.
    auto *text = new CadObject_text(QString(), file, attrs->color_.value_, attrs->color2Use_.value_,
                                    attrs->color2_.value_);
    applyAttributes(text);
    const CadSettings *settings = CadSettings::instance();
    // An empty link leaves the text without one, and linkLine_ is ignored then.
    if (!settings->link_.isEmpty())
        text->setLink(settings->link_, settings->linkLine_);
    // The anchor is made from the held point and its glue in the file's coordinates; when the
    // click was glued it is a relative point.
    ObPoint *anchor = input_.obPoint(0, *file);
    text->points_.append(anchor);
    // A glued anchor goes onto its vertex now.
    if (ObPointRel *rel = anchor->asRel())
        rel->recalc();
    DrawInput::countChange(file);

    // Clearing keeps input_ at one point per text, so the next click starts afresh.
    input_.clear();
    DrawInput::clearPreview(view);
}

void Cmd_draw_text::enterMove(const QPointF &point, Display *view)
{
    // Without an active file nothing is drawn and the current overlay is not cleared.
    GFile *file = ActiveFile::file();
    if (!file)
        return;
    // The lock covers building the preview pack.
    UpdateLock lock;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    const CadAttrCol *attrs = CadAttrCol::instance();
    // Free, in a file of the active file's placement, so that it shows
    // exactly as the placed text will: it never reaches a file or a scene.
    CadObject_text preview(QString(), Point2F(file->toLocal(point)), DrawInput::placementFile(*file),
                           attrs->color_.value_, attrs->color2Use_.value_, attrs->color2_.value_, 0,
                           GObject::Free);
    // The preview is a stack object that ends when the method returns, after it has been added to
    // the pack.
    applyAttributes(&preview);
    DrawInput::addObject(pack, preview);
    DrawInput::endPreview(pack);
}

} // namespace Orx
