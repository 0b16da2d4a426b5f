// The fixture of the editing-command tests: the command stage (see
// CommandStage), showing every object of every file, with an active
// drawing file and a second drawing shown beside it as a reference.
#pragma once

#include "../command_stage.h"

#include "OrxActiveFile.h"
#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxCmdQueue.h"
#include "OrxDisplayBmp.h"
#include "OrxGFileObjects.h"
#include "OrxRef.h"
#include "OrxRefColSelection.h"
#include "OrxUpdateLock.h"
#include "OrxZml.h"

#include <cmath>

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << "{\n  " << list.join(QStringLiteral("\n  ")).toStdString() << "\n}";
}

namespace EditSupport {

// A placement of a drawing in the view.
struct Placement
{
    QPointF offset;
    double scale = 1.0;
    double degrees = 0.0;
};

// The controls of a panel text, one line each: "gap" and "newline" for
// the layout's spacers, icon paths under the resource root as
// "icons/<name>".
inline QStringList panelControls(const QString &text)
{
    QStringList out;
    const QString icons = Orx::rootPath() + QStringLiteral("/resource/icons/");
    for (const Orx::ZmlItem &item : Orx::zmlRead(text)) {
        QString line;
        switch (item.kind) {
        case Orx::ZmlItem::Spacer:
            // The vertical alignment each control brings along is left out.
            if (item.spacerKind == Orx::ZmlItem::RelativeY)
                continue;
            line = item.spacerKind == Orx::ZmlItem::NewLine ? QStringLiteral("newline") : QStringLiteral("gap");
            break;
        case Orx::ZmlItem::Label:
            line = QStringLiteral("text ") + item.text;
            break;
        case Orx::ZmlItem::Button:
        case Orx::ZmlItem::ButtonEx:
            line = QStringLiteral("button");
            break;
        case Orx::ZmlItem::Edit:
            line = QStringLiteral("edit ") + item.text;
            break;
        }
        if (!item.icon.isEmpty()) {
            QString icon = item.icon;
            if (icon.startsWith(icons))
                icon = QStringLiteral("icons/") + icon.mid(icons.size());
            line += QStringLiteral(" ") + icon;
        }
        if (!item.command.isEmpty())
            line += QStringLiteral(" -> ") + item.command;
        out.append(line);
    }
    return out;
}

// The stored positions of the object's vertices.
inline QList<QPointF> storedPoints(const Orx::ObjectDisplable *object)
{
    return object->points_.points();
}

// The record the drawing writer saves for a line, parsed: its keys in
// order (without the gid's value) and its points.
struct SavedLine
{
    QStringList keys;
    QList<QPointF> points;
    QString color;
    QString width;
    QString style;
};

inline SavedLine parseLineRecord(const QString &text)
{
    SavedLine saved;
    for (const QString &row : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int colon = row.indexOf(QLatin1Char(':'));
        const QString key = row.left(colon);
        const QString value = row.mid(colon + 1).trimmed();
        saved.keys.append(key == QLatin1String("type") || key == QLatin1String("entity") ? key + "=" + value
                                                                                        : key);
        if (key == QLatin1String("point-num")) {
            const QStringList xy = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            saved.points.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
        } else if (key == QLatin1String("color-num")) {
            saved.color = value;
        } else if (key == QLatin1String("width-num")) {
            saved.width = value;
        } else if (key == QLatin1String("style")) {
            saved.style = value;
        }
    }
    return saved;
}

// Whether the saved record of a plain line holds exactly these two points
// (within 1e-9) in the red, 0.5-wide symbology of EditTest::line().
inline ::testing::AssertionResult savesLine(const Orx::ObjectDisplable *object, const QPointF &a,
                                            const QPointF &b)
{
    const QString text = QString::fromUtf8(object->parent_->recordBytes(object));
    const SavedLine saved = parseLineRecord(text);
    const QStringList keys = {"sys_GID-num", "type=entity", "entity=line", "point-num", "point-num",
                              "color-num",   "width-num"};
    auto near = [](const QPointF &p, const QPointF &q) {
        return std::fabs(p.x() - q.x()) < 1e-9 && std::fabs(p.y() - q.y()) < 1e-9;
    };
    if (saved.keys != keys || saved.points.size() != 2 || !near(saved.points[0], a)
        || !near(saved.points[1], b) || saved.color != QLatin1String("255 0 0")
        || saved.width != QLatin1String("0.5"))
        return ::testing::AssertionFailure() << "saved:\n" << text.toStdString();
    return ::testing::AssertionSuccess();
}

// The active drawing and a reference drawing beside it, both owned here,
// neither in the file collection.
class EditTest : public cmdtest::CommandStage
{
protected:
    void openFiles() override
    {
        file_ = new Orx::GFileObjects(path(QStringLiteral("a.zrd")));
        ref_ = new Orx::GFileObjects(path(QStringLiteral("b.zrd")));
        ref_->load();
        Orx::ActiveFile::set(file_);
    }
    void closeFiles() override
    {
        delete file_;
        delete ref_;
    }

    static void place(Orx::GFile *file, const Placement &p)
    {
        Orx::UpdateLock lock;
        file->offset_ = p.offset;
        file->scale_ = p.scale;
        file->angle_ = Orx::Angle::fromDegrees(p.degrees);
        file->refreshObjects();
    }

    // A plain line in the file (default: the active one), stored
    // coordinates, shown once the batch ends.
    Orx::CadObject_linePro *line(const QPointF &a, const QPointF &b, Orx::GFile *file = nullptr)
    {
        Orx::UpdateLock lock;
        auto *l = new Orx::CadObject_linePro({a, b}, file ? file : file_, 0, "solid");
        l->color_ = Orx::Color(Orx::Color::red);
        l->width_ = 0.5;
        return l;
    }
    Orx::CadLine *symbolLine(const QPointF &a, const QPointF &b)
    {
        Orx::UpdateLock lock;
        auto *l = new Orx::CadLine({a, b}, file_, 0);
        l->symbolEnd_ = "arrow";
        return l;
    }

    // Clicks and moves in drawing coordinates, as the views deliver them.
    void click(double x, double y) { Orx::cmdQueue->enterPoint(Orx::Point3(x, y, 0), view_); }
    void click(const QPointF &p) { click(p.x(), p.y()); }

    // The selected objects, in selection order.
    static QList<Orx::GObject *> selection()
    {
        QList<Orx::GObject *> objects;
        for (Orx::Ref *ref : Orx::GObjectPool::instance().selection()->refs())
            objects.append(ref->object());
        return objects;
    }
    // The record the drawing writer saves for the object.
    QString record(const Orx::ObjectDisplable *object) const
    {
        return QString::fromUtf8(object->parent_->recordBytes(object));
    }
    Orx::ObjectDisplable *objectAt(int i) const { return file_->objects_.get(i); }
    QString hint() const { return Orx::cmdQueue->active() ? Orx::cmdQueue->active()->hint() : QString(); }

    // Closes the active drawing as the file commands do: no longer active,
    // its objects and the file gone.
    void closeActive()
    {
        Orx::ActiveFile::set(nullptr);
        delete file_;
        file_ = nullptr;
    }

    Orx::GFileObjects *file_ = nullptr;   // owned here
    Orx::GFileObjects *ref_ = nullptr;    // owned here
};

} // namespace EditSupport
