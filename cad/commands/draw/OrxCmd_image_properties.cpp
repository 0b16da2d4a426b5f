/*
 * Gives a picked image the transparency chosen in the panel, over two clicks tied together by the
 * shared selection. While the selection is empty, a click gathers candidates under the point,
 * limited to images of the active file, and selects one. The next click reads the transparency
 * attribute and writes it to the first selected object if that is an image of the active file. It
 * then counts the edit and empties the selection, so the following click picks again. A reset
 * empties the selection and selects the next candidate.
 */
#include "OrxCmd_image_properties.h"

#include "OrxActiveFile.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_image.h"
#include "OrxDisplay.h"
#include "OrxEntityPack.h"
#include "OrxFilter.h"
#include "OrxFilterCadObject.h"
#include "OrxFilterFile.h"
#include "OrxGObjectPool.h"
#include "OrxPanelSnippet.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <algorithm>
#include <cmath>

namespace Orx {

Cmd_image_properties::Cmd_image_properties() : CmdCad(QStringLiteral("set image properties"))
{
}

QString Cmd_image_properties::hint() const
{
    const RefColSelection *selection = GObjectPool::instance().selection();
    return !selection || selection->count() == 0 ? QStringLiteral("enter point to select image")
                                                 : QStringLiteral("enter point to apply image properties");
}

QString Cmd_image_properties::dialogZml() const
{
    ZmlWriter w(true);
    addPanelSnippet(w, controlsTransparency());
    return w.text();
}

void Cmd_image_properties::enterPoint(const QPointF &point, Display *view)
{
    GFile *file = ActiveFile::file();
    EntityPack *pack = view ? view->pack() : nullptr;
    // Without an active file, a view pack or a shown scene, the click changes nothing, not even
    // the selection.
    if (!file || !pack || !pack->scene())
        return;
    UpdateLock lock;
    RefColSelection *selection = GObjectPool::instance().selection();
    if (!selection)
        return;
    if (selection->count() == 0) {
        FilterFile ofFile(file);
        FilterCadObject images(FilterCadObject::images);
        FilterCol filter;
        filter.append(&ofFile);
        filter.append(&images);
        // Only objects that pass both filters, in the active file and an image, become candidates.
        findCandidates(point, view, &filter, false);
        pickCandidate();
        return;
    }
    auto *image = dynamic_cast<CadObject_image *>(selection->object(0));
    // Only the active file's images are edited here.
    if (!image || image->parent_ != file)
        return;
    // An opacity outside 0..1 means nothing to the picture.
    const double opacity = CadAttrCol::instance()->transp_.value_;
    // A NaN or infinite value becomes 1.0; a finite one is clamped, so 1.4 is stored as 1.0 and
    // -0.2 as 0.0.
    image->transparency_ = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    image->modifiedSet();
    countActiveFileChange();
    // Emptying the selection switches the hint back and makes the next click a picking click.
    selection->unselectAll();
}

void Cmd_image_properties::enterReset(Display *)
{
    UpdateLock lock;
    if (RefColSelection *selection = GObjectPool::instance().selection())
        selection->unselectAll();
    // The selection is emptied first so that pickCandidate can select the next candidate from the
    // last picking click.
    pickCandidate();
}

} // namespace Orx
