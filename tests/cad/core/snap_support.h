#pragma once

#include "interact_support.h"

#include "OrxCmdCad.h"
#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxGFileObjects.h"
#include "OrxObjectDisplable.h"
#include "OrxTakenPoint.h"
#include "OrxTentativeImplementationCad.h"
#include "OrxUpdateLock.h"

#include <QList>
#include <QPointF>

#include <memory>

// A polyline (closed when `closed`) through its points, hit inside the
// bound of its points; counts the hit tests it answers. Extra snap points
// may be given, after the vertices.
class Shape : public Orx::ObjectDisplable
{
public:
    Shape(const QList<QPointF> &points, Orx::GFile *file, bool closed = false)
        : ObjectDisplable(points, file), closed_(closed)
    {
        if (file)
            file->addObject(this);
    }

    void display(Orx::EntityList &list, Orx::Scene *) const override
    {
        if (points_.count() < 2)
            return;
        auto *line = new Orx::EntityLine(Orx::Color(Orx::Color::black), 0.25, nullptr);
        for (int i = 0; i < points_.count(); ++i)
            line->points_.points().append(point(i));
        if (closed_)
            line->points_.points().append(point(0));
        list.add(line);
    }
    int isTouched(const Orx::Canvas &canvas, const QPointF &p) const override
    {
        ++touchTests;
        return ObjectDisplable::isTouched(canvas, p);
    }
    int snapCount() const override { return points_.count() + extraSnaps.size(); }
    QPointF snapPoint(int i) const override
    {
        return i < points_.count() ? point(i) : extraSnaps.at(i - points_.count());
    }
    void save(Orx::StoredItem *, Orx::GFile *) const override {}
    int load(Orx::StoredItem *, Orx::GFile *) override { return 0; }

    bool closed_;
    QList<QPointF> extraSnaps;
    mutable int touchTests = 0;
};

// Takes every point it receives as a taken point, like the drawing commands.
class TakingCmd : public Orx::CmdCad
{
public:
    TakingCmd() : CmdCad(QStringLiteral("take")) {}
    void enterPoint(const QPointF &p, Orx::Display *) override { takenPoints_.add(new Orx::TakenPoint(p)); }
    Orx::TakenPoint *last() const { return takenPoints_.count() ? takenPoints_.get(takenPoints_.count() - 1) : nullptr; }
};

// The view of ViewTest with its scene registered in the pool, the CAD
// snapping engine in the queue and a taking command active. Pixel (x, y) is
// the model point (x, 200 - y); one paper millimetre is 4 model units.
class SnapTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        Orx::GObjectPool::instance().addRefCol(scene_.get());
        engine_ = new Orx::TentativeImplementationCad;
        queue()->setTentative(engine_);
        cmd_ = new TakingCmd;
        queue()->push(cmd_, false);
    }
    void TearDown() override
    {
        queue()->setTentative(nullptr);
        ViewTest::TearDown();
    }

    // A shape in the active file (or the given one), shown once the batch
    // ends.
    Shape *shape(const QList<QPointF> &points, Orx::GFile *file = nullptr, bool closed = false)
    {
        Orx::UpdateLock lock;
        return new Shape(points, file ? file : file_.get(), closed);
    }
    static QPoint pixel(const QPointF &model) { return QPoint(qRound(model.x()), qRound(200 - model.y())); }
    void middleClick(const QPointF &model) { click(pixel(model), Qt::MiddleButton); }
    void leftClick(const QPointF &model) { click(pixel(model)); }

    Orx::TentativeImplementationCad *engine_ = nullptr;   // owned by the queue
    TakingCmd *cmd_ = nullptr;                            // owned by the stack
};
