#pragma once

#include "OrxCmd.h"
#include "OrxItemCol.h"
#include "OrxTakenPoint.h"

#include <QList>

namespace Orx {

class Filter;
class GObject;
class ObjectDisplable;

// Base of the commands that act on existing objects: collects the objects
// under a clicked point, smallest first, hands them out one at a time while
// toggling their selection, and keeps the points the command took.
class CmdCad : public Cmd
{
public:
    explicit CmdCad(const QString &name);
    // Deletes the taken points and releases the candidates (the objects
    // stay).
    ~CmdCad() override;

    // Replaces the candidates with the objects of the view's scene under
    // the point: in a drawing file, with that selection flag, accepted by
    // the filter (null: any); smallest area first.
    void findCandidates(const QPointF &point, Display *view, Filter *filter, bool selected);
    // The same search without touching the candidates: what a click at the
    // point would find. Empty when the view's pack shows no scene.
    static QList<ObjectDisplable *> objectsUnder(const QPointF &point, Display *view, Filter *filter,
                                                 bool selected);
    // Takes the first candidate off the list, toggles its selection and
    // returns it; null when there is none.
    ObjectDisplable *pickCandidate();

    // Brings the window of a view that is a widget to the front.
    static void activateView(Display *view);

    // Takes the object out of the candidates of every command, so that no
    // list keeps a deleted or no longer shown object.
    static void forgetCandidate(const GObject *object);

    QList<ObjectDisplable *> candidates_;   // not owned
    ItemCol<TakenPoint> takenPoints_;

private:
    // Every living command, for forgetCandidate.
    static QList<CmdCad *> &living();
};

} // namespace Orx
