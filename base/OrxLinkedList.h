#pragma once

#include <cstddef>
#include <cstdlib>
#include <iterator>

namespace Orx {

// A list linked through its elements: each element carries the two links
// (members listPrev_ and listNext_ of T, open to LinkedList), so the list
// needs no node of its own per element and an element leaves in O(1). An
// element is in one such list at a time.
//
// get(i) walks from the nearest of the front, the back and a cached cursor,
// so a loop by index, ascending or descending, costs one step per element.
// Appending keeps the cursor; erasing and releasing drop it.
template <class T>
class LinkedList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T *;
        using difference_type = std::ptrdiff_t;
        using pointer = T *const *;
        using reference = T *const &;

        const_iterator() = default;
        reference operator*() const { return at_; }
        const_iterator &operator++()
        {
            at_ = at_->listNext_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        // From end() to the last element.
        const_iterator &operator--()
        {
            at_ = at_ ? at_->listPrev_ : list_->last_;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator &other) const { return at_ != other.at_; }

    private:
        friend class LinkedList;
        const_iterator(T *at, const LinkedList *list) : at_(at), list_(list) {}

        T *at_ = nullptr;   // null at the end
        const LinkedList *list_ = nullptr;
    };

    LinkedList() = default;
    LinkedList(const LinkedList &) = delete;
    LinkedList &operator=(const LinkedList &) = delete;

    int count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    T *first() const { return first_; }
    T *last() const { return last_; }
    const_iterator begin() const { return const_iterator(first_, this); }
    const_iterator end() const { return const_iterator(nullptr, this); }

    // Element i, null outside the list.
    T *get(int i) const
    {
        if (i < 0 || i >= count_)
            return nullptr;
        const_iterator it = begin();
        int at = 0;
        if (count_ - 1 - i < i) {
            it = const_iterator(last_, this);
            at = count_ - 1;
        }
        if (cursorIndex_ >= 0 && std::abs(i - cursorIndex_) < std::abs(i - at)) {
            it = cursor_;
            at = cursorIndex_;
        }
        while (at < i) {
            ++it;
            ++at;
        }
        while (at > i) {
            --it;
            --at;
        }
        cursor_ = it;
        cursorIndex_ = i;
        return *it;
    }

    // Index of the cached cursor, -1 when there is none.
    int cursorIndex() const { return cursorIndex_; }
    void resetCursor() const { cursorIndex_ = -1; }

    // The element must be in no list.
    void append(T *element)
    {
        element->listPrev_ = last_;
        element->listNext_ = nullptr;
        if (last_)
            last_->listNext_ = element;
        else
            first_ = element;
        last_ = element;
        ++count_;
    }

    // The element must be in this list.
    void erase(T *element)
    {
        resetCursor();
        if (element->listPrev_)
            element->listPrev_->listNext_ = element->listNext_;
        else
            first_ = element->listNext_;
        if (element->listNext_)
            element->listNext_->listPrev_ = element->listPrev_;
        else
            last_ = element->listPrev_;
        element->listPrev_ = element->listNext_ = nullptr;
        --count_;
    }

    // Forgets every element without unlinking them one by one and returns
    // the first: takeNext() then leads through the rest.
    T *release()
    {
        resetCursor();
        T *first = first_;
        first_ = last_ = nullptr;
        count_ = 0;
        return first;
    }

    // For a walk over released elements: the one after `element`, whose
    // links are cleared.
    static T *takeNext(T *element)
    {
        T *next = element->listNext_;
        element->listPrev_ = element->listNext_ = nullptr;
        return next;
    }

private:
    T *first_ = nullptr;
    T *last_ = nullptr;
    int count_ = 0;
    mutable int cursorIndex_ = -1;
    mutable const_iterator cursor_;
};

} // namespace Orx
