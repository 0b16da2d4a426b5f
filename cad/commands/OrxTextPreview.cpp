/*
 * Draws the overlay of the text-picking commands from the object pool's current selection.
 * firstSelected looks only at the first selected object, while firstSelectedText searches the
 * whole selection. addText uses the first and addOutline the second, so the outline can show while
 * the preview text does not.
 */
#include "OrxTextPreview.h"

#include "OrxCadObject_text.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxEntityPack.h"
#include "OrxGObjectPool.h"
#include "OrxRefColSelection.h"

namespace Orx {

CadObject_text *TextPreview::firstSelected()
{
    const RefColSelection *selection = GObjectPool::instance().selection();
    // A null selection and an empty one both give null.
    if (!selection || selection->count() == 0)
        return nullptr;
    return dynamic_cast<CadObject_text *>(selection->object(0));
}

CadObject_text *TextPreview::firstSelectedText()
{
    const RefColSelection *selection = GObjectPool::instance().selection();
    if (!selection)
        return nullptr;
    for (int i = 0; i < selection->count(); ++i) {
        if (auto *text = dynamic_cast<CadObject_text *>(selection->object(i)))
            return text;
    }
    return nullptr;
}

void TextPreview::addText(EntityPack *pack, const QString &text)
{
    const CadObject_text *selected = firstSelected();
    // A text without points has no anchor, so nothing is drawn.
    if (!pack || !selected || selected->points_.isEmpty())
        return;
    // Free and without a file: it never joins a drawing or the pool.
    const CadObject_text preview(text, Point2F(selected->point(0)), nullptr, Color(Color::black), true,
                                 Color(Color::white), 0, GObject::Free);
    EntityList entities;
    // The preview object exists only for this call; display fills the list, and each entity is
    // passed on to the pack as a dynamic entity.
    preview.display(entities, pack->scene());
    for (int i = 0; i < entities.count(); ++i)
        pack->addDynamic(entities.get(i));
}

void TextPreview::addOutline(EntityPack *pack, const Canvas &canvas)
{
    const CadObject_text *selected = firstSelectedText();
    if (!pack || !selected)
        return;
    const Box2 box = selected->textBound(canvas);
    // An empty box draws no outline.
    if (box.isEmpty())
        return;
    const Color magenta(Color::magenta);
    for (int i = 0; i < 4; ++i)
        pack->addDynamic(new EntityLine(box.corner(i - 1), box.corner(i), magenta, 1.0));
}

} // namespace Orx
