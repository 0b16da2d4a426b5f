#pragma once

#include "OrxAssert.h"
#include "OrxSmallBlocks.h"

#include <list>

namespace Orx {

template <class P>
class ListClever;

// Node store of a list of T*: a doubly linked list with a cached cursor, so
// that loops running up or down through the list cost one node step per
// element, while a random index walks from the first node.
template <class T>
class ListClever<T *>
{
public:
    using Nodes = std::list<T *, SmallBlockAllocator<T *>>;

    ListClever() = default;
    // A copy holds the same pointers; its cursor starts invalid.
    ListClever(const ListClever &other) : list_(other.list_) {}
    ListClever &operator=(const ListClever &other)
    {
        if (this != &other) {
            list_ = other.list_;
            invalidate();
        }
        return *this;
    }
    // Frees the nodes, never the elements.
    virtual ~ListClever() = default;

    int count() const { return static_cast<int>(list_.size()); }

    // Moves the cursor to index i (0 <= i < count).
    void seek(int i)
    {
        ORX_ASSERT(i >= 0 && i < count());
        if (i == 0) {
            cursor_ = list_.begin();
        } else if (cursorIndex_ < 0) {
            cursor_ = walk(i);
        } else if (i == cursorIndex_ + 1) {
            ++cursor_;
        } else if (i == cursorIndex_ - 1) {
            --cursor_;
        } else {
            cursor_ = walk(i);
        }
        cursorIndex_ = i;
    }

    T *at(int i)
    {
        seek(i);
        return *cursor_;
    }

    void append(T *value) { list_.push_back(value); } // the cursor stays valid

    // Links a new node before index i (0 <= i <= count; count appends).
    void insert(T *value, int i)
    {
        ORX_ASSERT(i >= 0 && i <= count());
        if (i == count()) {
            list_.push_back(value);
        } else {
            seek(i);
            list_.insert(cursor_, value);
        }
        invalidate();
    }

    // Unlinks node i (0 <= i < count); the cursor stays on the node before
    // it when that keeps descending loops cheap.
    void removeAt(int i)
    {
        seek(i);
        const typename Nodes::iterator node = cursor_;
        if (count() > 3 && i > 1) {
            --cursor_;
            cursorIndex_ = i - 1;
        } else {
            invalidate();
        }
        list_.erase(node);
    }

    void set(int i, T *value)
    {
        seek(i);
        *cursor_ = value;
    }

    // Unlinks every node holding the value; returns how many there were.
    int removeAll(T *value)
    {
        const int before = count();
        list_.remove(value);
        invalidate();
        return before - count();
    }

    // Unlinks every node whose element satisfies pred; returns how many.
    template <class Pred>
    int removeIf(Pred pred)
    {
        const int before = count();
        list_.remove_if(pred);
        invalidate();
        return before - count();
    }

    // Unlinks and returns the first element (count > 0).
    T *takeFirst()
    {
        ORX_ASSERT(!list_.empty());
        T *value = list_.front();
        list_.pop_front();
        invalidate();
        return value;
    }

    void clear()
    {
        list_.clear();
        invalidate();
    }

    // Index of the cached cursor, -1 when there is none.
    int cursorIndex() const { return cursorIndex_; }

    // Read-only walk over the nodes (for range-for).
    typename Nodes::const_iterator begin() const { return list_.begin(); }
    typename Nodes::const_iterator end() const { return list_.end(); }

private:
    typename Nodes::iterator walk(int i)
    {
        typename Nodes::iterator it = list_.begin();
        for (int k = 0; k < i; ++k)
            ++it;
        return it;
    }
    void invalidate()
    {
        cursor_ = typename Nodes::iterator();
        cursorIndex_ = -1;
    }

    Nodes list_;
    typename Nodes::iterator cursor_ {};
    int cursorIndex_ = -1;
};

} // namespace Orx
