#include "OrxTakenPoint.h"

#include "OrxCmdQueue.h"
#include "OrxObPointRel.h"
#include "OrxObPointXy.h"
#include "OrxTentativeImplementationCad.h"

namespace Orx {

TakenPoint::TakenPoint(const QPointF &point)
    : point_(point)
{
    const CmdQueue *queue = cmdQueue;
    if (!queue || !(queue->grid_ < 0))
        return;
    // Only the point of a click that took the vertex marker carries the
    // vertex: a marker the user removed, or a typed point, never glues.
    if (!queue->clickTookMarker())
        return;
    TentativeImplementation *engine = queue->tentative();
    const TentativeImplementationCad *cad = engine ? engine->asCad() : nullptr;
    if (!cad || !cad->gluableVertex(&objectGid_, &pointIndex_))
        return;
    if (queue->grid_ < -1)
        offset_ = queue->lastClick_.toPointF() - point;
}

ObPoint *TakenPoint::createObPoint() const
{
    if (objectGid_ <= 0)
        return new ObPointXy(point_);
    return new ObPointRel(objectGid_, pointIndex_, point_ + offset_, offset_);
}

} // namespace Orx
