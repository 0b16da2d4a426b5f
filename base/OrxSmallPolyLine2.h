#pragma once

#include "OrxBox2.h"
#include "OrxPoint2F.h"
#include "OrxPoint2FCol.h"
#include "OrxPolyLine2.h"

#include <QtGlobal>

namespace Orx {

// The points of a PolyLine2 for holders made by the hundred thousand: up to
// two points (a line) live in the object itself, without a heap block; more
// points, or asking for the mutable sequence, move them into a Point2FCol.
class SmallPolyLine2
{
public:
    // A read-only run of the points, valid until they change.
    class Points
    {
    public:
        using value_type = Point2F;
        using const_iterator = const Point2F *;
        using iterator = const_iterator;

        Points(const Point2F *begin, int count) : begin_(begin), count_(count) {}

        const Point2F *begin() const { return begin_; }
        const Point2F *end() const { return begin_ + count_; }
        int count() const { return count_; }
        int size() const { return count_; }
        bool isEmpty() const { return count_ == 0; }
        const Point2F &at(int i) const { return begin_[i]; }
        const Point2F &operator[](int i) const { return begin_[i]; }
        const Point2F &first() const { return begin_[0]; }
        const Point2F &last() const { return begin_[count_ - 1]; }
        // As Point2FCol::get: the index wraps, the zero point when empty.
        Point2F get(int i) const;
        Box2 boundingBox() const;

        // A copy, for code that keeps or edits them.
        operator Point2FCol() const;
        friend bool operator==(const Points &a, const QVector<Point2F> &b);
        friend bool operator==(const QVector<Point2F> &a, const Points &b) { return b == a; }

    private:
        const Point2F *begin_;
        int count_;
    };

    explicit SmallPolyLine2(bool closed) : closed_(closed) {}
    SmallPolyLine2(const SmallPolyLine2 &other);
    SmallPolyLine2 &operator=(const SmallPolyLine2 &other);
    ~SmallPolyLine2();

    Points points() const;
    // Moves the points out to the heap for good: callers that only read
    // should use the const form.
    Point2FCol &points();
    int count() const { return isOnHeap() ? heap_.count() : count_; }
    void append(const Point2F &p);
    bool closed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }

    // As in PolyLine2.
    Point2F pointAt(double p) const { return toPolyLine().pointAt(p); }
    Box2 boundingBox() const { return points().boundingBox(); }
    // The points as a PolyLine2 of the same closed flag (sharing the heap
    // sequence when they have one).
    PolyLine2 toPolyLine() const;

private:
    static constexpr quint8 onHeap = 0xff;
    static constexpr int inlineCount = 2;

    bool isOnHeap() const { return count_ == onHeap; }
    void moveToHeap();

    union {
        Point2F inline_[inlineCount] = {};
        Point2FCol heap_;
    };
    quint8 count_ = 0;   // points in inline_, or onHeap
    bool closed_;
};

} // namespace Orx
