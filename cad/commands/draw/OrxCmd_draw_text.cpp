#include "OrxCmd_draw_text.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxDisplay.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGFile.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxPanelSnippet.h"
#include "OrxTakenPoint.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

namespace {

// The anchor of a taken point in the file's own coordinates: glued to the
// snapped vertex (the offset of the raw click brought into the file's
// coordinates too), or absolute.
ObPoint *anchorPoint(const TakenPoint &taken, const GFile &file)
{
    if (taken.objectGid_ <= 0)
        return new ObPointXy(file.toLocal(taken.point_));
    const QPointF raw = file.toLocal(taken.point_ + taken.offset_);
    const QPointF offset = raw - file.toLocal(taken.point_);
    return new ObPointRel(taken.objectGid_, taken.pointIndex_, raw, offset);
}

void clearPreview(Display *view)
{
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack)
        return;
    pack->clearDynamic();
    pack->updateDynamic();
}

} // namespace

Cmd_draw_text::Cmd_draw_text() : CmdCad(QStringLiteral("draw text"))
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
    w.add(QStringLiteral("TC;CE;text: ")).addPlain(settings->text_);
    w.add(QStringLiteral(";cmd: text \"$TEXT\";width: 600;;TC;CT;text: <space>;;"));
    w.add(attrs->bold_.value_ ? QStringLiteral("TC;CT;text: <b>bold</b>;cmd: cad_set_text_bold;;")
                              : QStringLiteral("TC;CT;text: normal;cmd: cad_set_text_bold;;"));
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsTextSize(0, settings->symbolScale_, "size"));
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: color:;;"));
    addPanelSnippet(w, controlsColor());
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    if (attrs->color2Use_.value_) {
        w.add(QStringLiteral("TC;CT;text: background color:;;TC;CT;text: <space>;;"));
        addPanelSnippet(w, controlsColor("second"));
        w.add(QStringLiteral("TC;CT;text: <space>;;TC;CB;text: not use;cmd: cad_set_color2_use;;"));
    } else {
        w.add(QStringLiteral("TC;CB;text: background not used;cmd: cad_set_color2_use;;"));
    }
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsLink());
    return w.text();
}

double Cmd_draw_text::currentSize()
{
    const CadAttrCol *attrs = CadAttrCol::instance();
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
    GFile *file = ActiveFile::file();
    if (!file || !view || !view->pack())
        return;
    takenPoints_.add(new TakenPoint(point));

    const CadAttrCol *attrs = CadAttrCol::instance();
    auto *text = new CadObject_text(QString(), file, attrs->color_.value_, attrs->color2Use_.value_,
                                    attrs->color2_.value_);
    applyAttributes(text);
    const CadSettings *settings = CadSettings::instance();
    if (!settings->link_.isEmpty())
        text->setLink(settings->link_, settings->linkLine_);
    ObPoint *anchor = anchorPoint(*takenPoints_.get(0), *file);
    text->points_.append(anchor);
    // A glued anchor goes onto its vertex now.
    if (ObPointRel *rel = anchor->asRel())
        rel->recalc();
    countActiveFileChange();

    takenPoints_.clear();
    clearPreview(view);
}

void Cmd_draw_text::enterMove(const QPointF &point, Display *view)
{
    if (!ActiveFile::file())
        return;
    EntityPack *pack = view ? view->pack() : nullptr;
    if (!pack || !pack->scene())
        return;
    UpdateLock lock;
    pack->clearDynamic();
    const CadAttrCol *attrs = CadAttrCol::instance();
    // Free: it takes no number and never reaches a file or a scene.
    CadObject_text preview(QString(), Point2F(point), nullptr, attrs->color_.value_,
                           attrs->color2Use_.value_, attrs->color2_.value_, 0, GObject::Free);
    applyAttributes(&preview);
    EntityList entities;
    preview.display(entities, pack->scene());
    for (int i = 0; i < entities.count(); ++i)
        pack->addDynamic(entities.get(i));
    pack->updateDynamic();
}

} // namespace Orx
