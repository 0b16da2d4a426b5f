#pragma once

#include "OrxBox2.h"
#include "OrxObPointXy.h"

namespace Orx {

class GFile;

// A point glued to a vertex of another object of the same drawing file:
// recalc() puts it on that vertex plus offset_. Both the vertex and the
// point are taken in the file's own coordinates, so the file's placement
// never makes a glued end jump.
class ObPointRel : public ObPointXy
{
public:
    // gid: the number within the file of the object glued to; index: the
    // vertex of that object; position: the stored position until the first
    // recalculation.
    ObPointRel(int gid, int index, const QPointF &position, const QPointF &offset);
    // Leaves the glue index of the file it is entered in.
    ~ObPointRel() override;

    // Copies gid, index, offset and the cached bound; no collection.
    ObPoint *clone() const override;
    ObPointRel *asRel() override { return this; }

    // Puts the point on its target vertex plus the offset and caches the
    // target's bound. False, with nothing changed, when the point is in no
    // object of a file, the target is not in that file (deleted) or the
    // index is not one of the target's vertices.
    bool recalc();

    int objectGid() const { return objectGid_; }
    // Glues the point to another vertex; the file's glue index follows.
    void setTarget(int gid, int index);

    // The vertex of the target object.
    int pointIndex_;
    // Added to the vertex.
    QPointF offset_;
    // The target's bound (drawing coordinates) at the last recalculation;
    // empty until then. Lines cut a glued end back to it.
    Box2 box_;

private:
    friend class GFile;

    // Only through setTarget: the file indexes glued points by it.
    int objectGid_;
    // The file whose glue index holds the point, or null.
    GFile *indexedIn_ = nullptr;
};

} // namespace Orx
