#pragma once

#include "OrxAssert.h"
#include "OrxListClever.h"

namespace Orx {

// Indexed list of pointers to T. It never owns, deletes or detaches its
// elements; see ItemCol for the owning list.
template <class T>
class List
{
public:
    List() = default;
    List(const List &) = default;
    List &operator=(const List &) = default;
    virtual ~List() = default;

    virtual void add(T *item) { nodes_.append(item); }

    // Inserts before index i; i == count() appends. 0 <= i <= count().
    virtual void insert(T *item, int i)
    {
        ORX_ASSERT(i >= 0 && i <= count());
        nodes_.insert(item, i);
    }

    virtual int count() const { return nodes_.count(); }

    // Element i, or null outside the list.
    virtual T *get(int i)
    {
        if (i < 0 || i >= count())
            return nullptr;
        return nodes_.at(i);
    }
    virtual T *get(int i) const { return const_cast<List *>(this)->get(i); }

    virtual T *last() { return count() == 0 ? nullptr : get(count() - 1); }

    // Drops node i; the element is untouched. 0 <= i < count().
    virtual void removeAt(int i)
    {
        ORX_ASSERT(i >= 0 && i < count());
        nodes_.removeAt(i);
    }

    // Drops every node holding the pointer.
    virtual void remove(T *item) { nodes_.removeAll(item); }

    // Drops every node; the elements are untouched.
    virtual void clear() { nodes_.clear(); }

    // Replaces the pointer at index i. 0 <= i < count().
    virtual void set(int i, T *item)
    {
        ORX_ASSERT(i >= 0 && i < count());
        nodes_.set(i, item);
    }

    bool isEmpty() const { return count() == 0; }
    bool contains(const T *item) const
    {
        for (T *p : nodes_) {
            if (p == item)
                return true;
        }
        return false;
    }
    int indexOf(const T *item) const
    {
        int i = 0;
        for (T *p : nodes_) {
            if (p == item)
                return i;
            ++i;
        }
        return -1;
    }

    // Read-only range-for over the elements, first to last.
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

    // Index of the cached cursor, -1 when there is none.
    int cursorIndex() const { return nodes_.cursorIndex(); }

protected:
    ListClever<T *> &nodes() { return nodes_; }

private:
    // get() is logically const but moves the cached cursor.
    mutable ListClever<T *> nodes_;
};

} // namespace Orx
