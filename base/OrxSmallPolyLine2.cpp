/*
 * Keeps a polyline's points inside the object while there are at most two and moves them into a
 * Point2FCol for good on the third append or on a request for the mutable sequence. count_ tells
 * the two states apart: 0 to 2 means inline_ is live, onHeap means heap_ is. The copy, assignment
 * and destructor each check that state so that only the live member of the union is built or
 * destroyed. Readers go through the Points view, which points at whichever storage is live.
 */
#include "OrxSmallPolyLine2.h"

#include <algorithm>
#include <new>

namespace Orx {

Point2F SmallPolyLine2::Points::get(int i) const
{
    if (count_ == 0)
        return Point2F();
    // The index wraps both ways: with three points, -1 becomes 2 (the last point) and 5 becomes 2
    // as well.
    i %= count_;
    if (i < 0)
        i += count_;
    return begin_[i];
}

Box2 SmallPolyLine2::Points::boundingBox() const
{
    Box2 box;
    for (const Point2F &p : *this)
        box.extend(p);
    return box;
}

SmallPolyLine2::Points::operator Point2FCol() const
{
    Point2FCol col;
    col.reserve(count_);
    for (const Point2F &p : *this)
        col.append(p);
    return col;
}

bool operator==(const SmallPolyLine2::Points &a, const QVector<Point2F> &b)
{
    // Comparing the counts first keeps std::equal from reading past the end of b.
    return a.count() == b.count() && std::equal(a.begin(), a.end(), b.constBegin());
}

SmallPolyLine2::SmallPolyLine2(const SmallPolyLine2 &other) : closed_(other.closed_)
{
    if (other.isOnHeap()) {
        new (&heap_) Point2FCol(other.heap_);
        count_ = onHeap;
    } else {
        std::copy(other.inline_, other.inline_ + other.count_, inline_);
        count_ = other.count_;
    }
}

SmallPolyLine2 &SmallPolyLine2::operator=(const SmallPolyLine2 &other)
{
    if (this != &other) {
        // Destroying and rebuilding in place reuses the copy constructor's choice of inline or
        // heap storage.
        this->~SmallPolyLine2();
        new (this) SmallPolyLine2(other);
    }
    return *this;
}

SmallPolyLine2::~SmallPolyLine2()
{
    if (isOnHeap())
        heap_.~Point2FCol();
}

SmallPolyLine2::Points SmallPolyLine2::points() const
{
    if (isOnHeap())
        return Points(heap_.constData(), heap_.count());
    return Points(inline_, count_);
}

Point2FCol &SmallPolyLine2::points()
{
    moveToHeap();
    return heap_;
}

void SmallPolyLine2::append(const Point2F &p)
{
    // Only the third append, or any append once on the heap, takes the heap path.
    if (!isOnHeap() && count_ < inlineCount) {
        inline_[count_++] = p;
        return;
    }
    moveToHeap();
    heap_.append(p);
}

PolyLine2 SmallPolyLine2::toPolyLine() const
{
    if (isOnHeap())
        return PolyLine2(heap_, closed_);
    return PolyLine2(points(), closed_);
}

void SmallPolyLine2::moveToHeap()
{
    if (isOnHeap())
        return;
    // An empty sequence allocates nothing: callers that replace it whole
    // pay for their own points only.
    Point2FCol col;
    if (count_ > 0) {
        // The extra slot covers the append that usually follows the move.
        col.reserve(count_ + 1);
        for (int i = 0; i < count_; ++i)
            col.append(inline_[i]);
    }
    new (&heap_) Point2FCol(std::move(col));
    // 0xff can never be an inline count because at most two points fit inline.
    count_ = onHeap;
}

} // namespace Orx
