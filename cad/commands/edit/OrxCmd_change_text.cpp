/*
 * Implements the change-text command as two clicks switched by confirm_. The first click picks a
 * text and copies its words and link into CadSettings; the user's own values are kept in saved_
 * first. While something is selected, moves preview the settings' words. The next click writes the
 * settings into the selected texts and calls restore. Resets step through the remaining
 * candidates, and the destructor restores as well, so the borrowed settings never outlive the
 * command.
 */
#include "OrxCmd_change_text.h"

#include "OrxActiveFile.h"
#include "OrxCadControls.h"
#include "OrxCadObject_text.h"
#include "OrxCadSettings.h"
#include "OrxControlSnippet.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilterCadObject.h"
#include "OrxGFile.h"
#include "OrxGObjectPool.h"
#include "OrxPanelSnippet.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxTextPreview.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <QVector>

namespace Orx {

namespace {

int selectedCount()
{
    return GObjectPool::instance().selection()->count();
}

} // namespace

Cmd_change_text::Cmd_change_text() : Cmd_change_text(QStringLiteral("change text"), true)
{
}

Cmd_change_text::Cmd_change_text(const QString &name, bool outline) : CmdEdit(name), outline_(outline)
{
}

Cmd_change_text::~Cmd_change_text()
{
    // Gives back borrowed settings if the command ends in the middle of an edit.
    restore();
}

QString Cmd_change_text::hint() const
{
    return selectedCount() == 0 ? QStringLiteral("select text")
                                : QStringLiteral("enter point to confirm change or reset");
}

QString Cmd_change_text::dialogZml() const
{
    ZmlWriter w(true);
    ControlSnippet edit;
    edit.add("TC;CE;text: ").addPlain(CadSettings::instance()->text_);
    edit.add(";cmd: text \"$TEXT\";width: 600;;");
    addPanelSnippet(w, edit);
    w.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsLink());
    return w.text();
}

void Cmd_change_text::load(const CadObject_text &text)
{
    CadSettings *settings = CadSettings::instance();
    // Saved only once, so loading further texts during resets does not overwrite the user's values
    // with a picked text's.
    if (!saved_)
        saved_ = TextSetting {settings->text_, settings->link_, settings->linkLine_};
    settings->text_ = text.text();
    settings->link_ = text.linkFile_;
    settings->linkLine_ = text.linkLine_;
}

void Cmd_change_text::restore()
{
    if (!saved_)
        return;
    CadSettings *settings = CadSettings::instance();
    settings->text_ = saved_->text;
    settings->link_ = saved_->link;
    settings->linkLine_ = saved_->linkLine;
    // Cleared so that the next load saves the user's values afresh.
    saved_.reset();
}

void Cmd_change_text::apply()
{
    const CadSettings *settings = CadSettings::instance();
    const GFile *file = ActiveFile::file();
    // Texts of reference drawings (selected before another drawing became
    // active) are not this drawing's to change.
    QVector<CadObject_text *> texts;
    // Collected first and written afterwards, so the selection is not walked while texts change.
    for (Ref *ref : GObjectPool::instance().selection()->refs()) {
        auto *text = dynamic_cast<CadObject_text *>(ref->object());
        if (text && file && text->parent_ == file && text->isInFile())
            texts.append(text);
    }
    for (CadObject_text *text : texts) {
        text->setText(settings->text_);
        text->setLink(settings->link_, settings->linkLine_);
        text->modifiedSet();
        countEdit(text);
    }
}

void Cmd_change_text::enterPoint(const QPointF &point, Display *view)
{
    EntityPack *pack = packOf(view);
    if (!pack || !ActiveFile::file())
        return;
    bool picking = false;
    {
        UpdateLock lock;
        forgetHover();
        pack->clearDynamic();
        // Leftover candidates from an earlier pick never outlive a click.
        candidates_.clear();
        // A confirming click with an empty selection falls through to picking again.
        if (confirm_ && selectedCount() > 0) {
            apply();
            unselectAll();
            candidates_.clear();
            confirm_ = false;
            restore();
        } else {
            FilterCadObject texts(FilterCadObject::texts);
            // confirm_ is set even when nothing was picked; the next click then picks again
            // because the selection is empty.
            if (const auto *text = dynamic_cast<const CadObject_text *>(pickAt(point, view, &texts)))
                load(*text);
            confirm_ = true;
            picking = true;
        }
    }
    // After the lock, so that the selection holds the text just picked.
    if (picking)
        TextPreview::addText(pack, CadSettings::instance()->text_);
    pack->updateDynamic();
}

void Cmd_change_text::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = packOf(view);
    if (!pack)
        return;
    // With nothing selected the command only highlights the text a click would take.
    if (selectedCount() == 0) {
        FilterCadObject texts(FilterCadObject::texts);
        hoverAt(point, view, &texts);
        return;
    }
    forgetHover();
    pack->clearDynamic();
    TextPreview::addText(pack, CadSettings::instance()->text_);
    if (outline_)
        TextPreview::addOutline(pack, view->canvas());
    pack->updateDynamic();
}

void Cmd_change_text::enterReset(Display *)
{
    UpdateLock lock;
    // Only the candidate is loaded; saved_ still holds the user's values from the first load.
    if (const auto *text = dynamic_cast<const CadObject_text *>(pickNext())) {
        load(*text);
        return;
    }
    // No candidate left: back to picking, with the user's settings given back.
    confirm_ = false;
    restore();
}

} // namespace Orx
