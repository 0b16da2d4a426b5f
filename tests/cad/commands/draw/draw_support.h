#pragma once

// The stage of the drawing-command tests (see CommandStage) with one
// drawing file active, and the command fed through the engine ("xy" lines)
// as the views and the command line feed it.

#include "../../objects/objects_support.h"
#include "../command_stage.h"

#include "KcExecute.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmdQueue.h"
#include "OrxEntityLinear.h"
#include "OrxGFileObjects.h"
#include "OrxStoredNumber.h"
#include "OrxTentativeImplementationCad.h"
#include "OrxUpdateLock.h"
#include "OrxZmlWriter.h"

#include <cmath>
#include <memory>
#include <vector>

namespace drawtest {

// A record as the file writes it (see recordText).
inline std::string recordOf(std::initializer_list<std::pair<QByteArray, QByteArray>> lines)
{
    return recordText(lines).toStdString();
}

// A point as the record writes it.
inline QByteArray num(double v)
{
    return Orx::storedNumberText(v).toUtf8();
}
inline QByteArray xyText(double x, double y)
{
    return num(x) + ' ' + num(y);
}

// The compact control text expanded as a panel writer expands it.
inline QString expanded(const QString &compact, bool editBoxes = true)
{
    Orx::ZmlWriter w(editBoxes);
    w.add(compact);
    return w.text();
}

// One drawing file, active, not in the file collection.
class DrawStage : public cmdtest::CommandStage
{
protected:
    void openFiles() override
    {
        file_ = std::make_unique<Orx::GFileObjects>(path(QStringLiteral("a.zrd")));
        Orx::ActiveFile::set(file_.get());
    }
    void closeFiles() override { file_.reset(); }

    // A point typed or clicked: the command line "xy".
    static void xy(double x, double y)
    {
        kcExecute(QStringLiteral("xy \"%1\" \"%2\" \"0\"")
                      .arg(Orx::storedNumberText(x), Orx::storedNumberText(y)));
    }
    static QString prompt() { return Orx::cmdQueue->active()->hint(); }

    int objects() const { return file_ ? file_->objects_.count() : 0; }
    Orx::ObjectDisplable *object(int i) const { return file_->objects_.get(i); }
    // The record the file writes for object i (as text: failures show it).
    std::string record(int i) const { return file_->recordBytes(object(i)).toStdString(); }
    // The record object i should have as a two-point object of that entity
    // kind: a point of four numbers is glued to a vertex.
    std::string twoPointRecord(const QByteArray &entity, int i, const QByteArray &p0, const QByteArray &p1) const
    {
        return recordOf({{"type", "entity"}, {"entity", entity}, {"sys_GID-num", QByteArray::number(object(i)->gid_)},
                         {p0.count(' ') == 3 ? "point_rel-num" : "point-num", p0},
                         {p1.count(' ') == 3 ? "point_rel-num" : "point-num", p1}});
    }
    // The polylines of the preview, in order.
    std::vector<const Orx::EntityLinear *> previewLines() const
    {
        std::vector<const Orx::EntityLinear *> lines;
        for (const Orx::Entity *e : scene_->pack()->dynamicLayer_) {
            if (auto *line = dynamic_cast<const Orx::EntityLinear *>(e))
                lines.push_back(line);
        }
        return lines;
    }
    // Whether every point of every preview line is a finite point.
    bool previewIsFinite() const
    {
        for (const Orx::EntityLinear *line : previewLines()) {
            for (const Orx::Point2F &p : line->points_.points()) {
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    return false;
            }
        }
        return true;
    }

    // Shifted, scaled and turned a quarter counter-clockwise.
    void placeFile()
    {
        file_->offset_ = QPointF(100, 50);
        file_->scale_ = 2.0;
        file_->angle_ = Orx::Angle::fromDegrees(90);
    }

    // Closes the drawing while the command waits.
    void closeFile()
    {
        Orx::ActiveFile::set(nullptr);
        file_.reset();
    }

    // A line (10, 10)-(50, 10) in the file to glue to, and the snapping
    // engine installed.
    Orx::ObjectDisplable *addTarget()
    {
        Orx::ObjectDisplable *target = nullptr;
        {
            Orx::UpdateLock lock;
            target = new Orx::CadObject_linePro({QPointF(10, 10), QPointF(50, 10)}, file_.get(), 0,
                                                QByteArrayLiteral("solid"));
        }
        Orx::cmdQueue->setTentative(new Orx::TentativeImplementationCad);
        return target;
    }
    // A middle click near a vertex shows the marker; then the left click
    // at the raw position takes it.
    void snappedClick(const QPointF &near, const QPointF &raw)
    {
        Orx::cmdQueue->showTentative(near, view_, 0.5);
        ASSERT_TRUE(Orx::cmdQueue->tentative()->isShown());
        Orx::cmdQueue->click(Orx::Point3(raw.x(), raw.y(), 0), view_);
    }
    void plainClick(const QPointF &raw) { Orx::cmdQueue->click(Orx::Point3(raw.x(), raw.y(), 0), view_); }

    std::unique_ptr<Orx::GFileObjects> file_;
};

// Points compared up to rounding of the placement's turn.
inline ::testing::AssertionResult near(const QPointF &actual, const QPointF &expected, double tolerance = 1e-9)
{
    if (std::fabs(actual.x() - expected.x()) <= tolerance && std::fabs(actual.y() - expected.y()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not ("
                                         << expected.x() << ", " << expected.y() << ")";
}

} // namespace drawtest
