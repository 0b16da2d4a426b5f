/*
 * Builds linear dimensions from three clicks held in input_: the two measured points, then the
 * position. On the third point, enterPoint creates the CadObject_dimm, sets it metric with the
 * current size and clears the input. enterMove shows an orange measuring line and, once two points
 * are held, a Free dimension. direction and size read the settings on every call, so the preview
 * and the built dimension always use the same values.
 */
#include "OrxCmd_draw_dimm.h"

#include "OrxActiveFile.h"
#include "OrxAngle.h"
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadObject_dimm.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxPanelSnippet.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

namespace Orx {

Cmd_draw_dimm::Cmd_draw_dimm() : CmdCad(QStringLiteral("draw dimension"))
{
}

Cmd_draw_dimm::~Cmd_draw_dimm() = default;

QString Cmd_draw_dimm::hint() const
{
    return input_.isEmpty() ? QStringLiteral("enter first point")
                            : QStringLiteral("enter dimension position or reset");
}

QString Cmd_draw_dimm::dialogZml() const
{
    const CadSettingsItemCol *items = CadSettingsItemCol::instance();
    ZmlWriter w(true);
    DrawInput::addSwitch(w, QStringLiteral("cad_set_draw_angle_use"), "cad_set_draw_angle_use",
                         items->drawAngleUse_.value_);
    if (items->drawAngleUse_.value_)
        DrawInput::addEdit(w, "cad_set_draw_angle", items->drawAngle_.value_);
    w.add(QStringLiteral("TC;CT;text: <hup>;;TC;CT;text: <hup>;;"));
    addPanelSnippet(w, controlsTextSize(1, CadSettings::instance()->symbolScale_, "size"));
    return w.text();
}

// -1 stands for the aligned mode; going through Angle brings the set angle into [0, 360), so -30
// gives 330.
double Cmd_draw_dimm::direction()
{
    const CadSettingsItemCol *items = CadSettingsItemCol::instance();
    if (!items->drawAngleUse_.value_)
        return -1;
    return Angle::fromDegrees(items->drawAngle_.value_).degrees();
}

// A size of 2.5 at symbol scale 100 gives 250.
double Cmd_draw_dimm::size()
{
    return CadAttrCol::instance()->size_.value_ * CadSettings::instance()->symbolScale_;
}

void Cmd_draw_dimm::enterPoint(const QPointF &point, Display *view)
{
    UpdateLock lock;
    GFile *file = DrawInput::targetFile(view);
    if (!file || !DrawInput::isFinite(point))
        return;
    // A second point on the first leaves nothing to measure.
    if (input_.count() == 1 && Point2F(point) == Point2F(input_.at(0)))
        return;
    input_.append(point, file);
    // Only the third point builds. metric_ and size_ are set after construction, then the input is
    // cleared for the next dimension.
    if (input_.count() == 3) {
        auto *dimm = new CadObject_dimm(input_.localF(*file), direction(), file);
        DrawInput::countChange(file);
        dimm->metric_ = true;
        dimm->size_ = size();
        input_.clear();
    }
    DrawInput::clearPreview(view);
}

void Cmd_draw_dimm::enterMove(const QPointF &point, Display *view)
{
    if (input_.isEmpty())
        return;
    EntityPack *pack = DrawInput::beginPreview(view);
    if (!pack)
        return;
    // The line follows the cursor while one point is held, then stays between the two measured
    // points.
    const Point2F to = input_.count() < 2 ? Point2F(point) : Point2F(input_.at(1));
    pack->addDynamic(new EntityLine(input_.at(0), to, Color(Color::orange), 0.5));
    if (input_.count() >= 2) {
        // The preview has no file and Free membership; it lives only for this call.
        CadObject_dimm preview({input_.at(0), input_.at(1), point}, direction(), nullptr, 0, GObject::Free);
        preview.metric_ = true;
        preview.size_ = size();
        DrawInput::addObject(pack, preview);
    }
    DrawInput::endPreview(pack);
}

void Cmd_draw_dimm::enterReset(Display *view)
{
    input_.clear();
    DrawInput::clearPreview(view);
}

} // namespace Orx
